#pragma once

// The event screen's scene "S0103_Event".
//
// Objects (besides the header, dialog and cover of every screen): the
// heading "InformationEvent" with its text "InformationEventText"; the
// event cards "ButtonEvent1" .. "ButtonEvent3", each with its icon
// "ButtonEvent<k>Image" and caption "ButtonEvent<k>Text"; the back button
// "ButtonBack"; the component on "DispEventManager".
class EventScene {
 public:
  EventScene() = delete;

  static constexpr const char* Name = "S0103_Event";

  static void Build();
};
