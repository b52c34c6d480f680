#pragma once

#include "screens/common/ScreenLayout.h"

// The tank screens hold the parts of their detail panel in fields of the
// same names (PanzerDetail, PanzerSideImage, MaxBulletNumText, PlusMaxHPText,
// FrontAngleText, LblBullets, PanzerPriceText, ...). These two templates
// move the parts between such a screen and the panel's record, so that a
// scene builder sets every field in one line and a screen fills its panel
// with the shared fill of PanzerSheetText. A screen without a field
// (the owned-tank list has no price line) simply lacks it.
class DetailPanelFields {
 public:
  DetailPanelFields() = delete;

  using Panel = ScreenLayout::TankDetailPanel;

  // Sets the screen's fields to the panel's parts.
  template <class Screen>
  static void Assign(Screen& s, const Panel& p) {
    s.PanzerDetail = p.root;
    s.PanzerSideImage = p.side;
    s.PanzerTopImage = p.top;
    s.PanzerNameText = p.name;
    s.MaxBulletNumText = p.values[Panel::Bullets];
    s.LoadTimeText = p.values[Panel::LoadTime];
    s.MaxHPText = p.values[Panel::HP];
    s.PenetratingPowerText = p.values[Panel::Penetration];
    s.DamageText = p.values[Panel::Damage];
    s.TurretSpeedText = p.values[Panel::TurretTurning];
    s.FrontArmorText = p.values[Panel::FrontArmor];
    s.SideArmorText = p.values[Panel::SideArmor];
    s.RearArmorText = p.values[Panel::RearArmor];
    s.FwSpeedText = p.values[Panel::ForwardSpeed];
    s.BkSpeedText = p.values[Panel::BackSpeed];
    s.PivotTurnSpeedText = p.values[Panel::BodyTurning];
    s.PlusMaxHPText = p.plus[Panel::HP];
    s.PlusPenetratingPowerText = p.plus[Panel::Penetration];
    s.PlusDamageText = p.plus[Panel::Damage];
    s.PlusTurretSpeedText = p.plus[Panel::TurretTurning];
    s.PlusFrontArmorText = p.plus[Panel::FrontArmor];
    s.PlusSideArmorText = p.plus[Panel::SideArmor];
    s.PlusRearArmorText = p.plus[Panel::RearArmor];
    s.PlusFwSpeedText = p.plus[Panel::ForwardSpeed];
    s.PlusBkSpeedText = p.plus[Panel::BackSpeed];
    s.PlusPivotTurnSpeedText = p.plus[Panel::BodyTurning];
    s.FrontAngleText = p.angles[0];
    s.SideAngleText = p.angles[1];
    s.RearAngleText = p.angles[2];
    s.LblBullets = p.labels[Panel::Bullets];
    s.LblLoadTime = p.labels[Panel::LoadTime];
    s.LblHP = p.labels[Panel::HP];
    s.LblPenetration = p.labels[Panel::Penetration];
    s.LblDamage = p.labels[Panel::Damage];
    s.LblTurretTurning = p.labels[Panel::TurretTurning];
    s.LblFrontArmor = p.labels[Panel::FrontArmor];
    s.LblSideArmor = p.labels[Panel::SideArmor];
    s.LblRearArmor = p.labels[Panel::RearArmor];
    s.LblForwardSpeed = p.labels[Panel::ForwardSpeed];
    s.LblBackSpeed = p.labels[Panel::BackSpeed];
    s.LblBodyTurning = p.labels[Panel::BodyTurning];
    if constexpr (requires { s.PanzerPriceText; }) s.PanzerPriceText = p.note;
  }

  // The panel's record made of the screen's fields (close and footer empty).
  template <class Screen>
  static Panel Of(const Screen& s) {
    Panel p;
    p.root = s.PanzerDetail;
    p.side = s.PanzerSideImage;
    p.top = s.PanzerTopImage;
    p.name = s.PanzerNameText;
    p.values[Panel::Bullets] = s.MaxBulletNumText;
    p.values[Panel::LoadTime] = s.LoadTimeText;
    p.values[Panel::HP] = s.MaxHPText;
    p.values[Panel::Penetration] = s.PenetratingPowerText;
    p.values[Panel::Damage] = s.DamageText;
    p.values[Panel::TurretTurning] = s.TurretSpeedText;
    p.values[Panel::FrontArmor] = s.FrontArmorText;
    p.values[Panel::SideArmor] = s.SideArmorText;
    p.values[Panel::RearArmor] = s.RearArmorText;
    p.values[Panel::ForwardSpeed] = s.FwSpeedText;
    p.values[Panel::BackSpeed] = s.BkSpeedText;
    p.values[Panel::BodyTurning] = s.PivotTurnSpeedText;
    p.plus[Panel::HP] = s.PlusMaxHPText;
    p.plus[Panel::Penetration] = s.PlusPenetratingPowerText;
    p.plus[Panel::Damage] = s.PlusDamageText;
    p.plus[Panel::TurretTurning] = s.PlusTurretSpeedText;
    p.plus[Panel::FrontArmor] = s.PlusFrontArmorText;
    p.plus[Panel::SideArmor] = s.PlusSideArmorText;
    p.plus[Panel::RearArmor] = s.PlusRearArmorText;
    p.plus[Panel::ForwardSpeed] = s.PlusFwSpeedText;
    p.plus[Panel::BackSpeed] = s.PlusBkSpeedText;
    p.plus[Panel::BodyTurning] = s.PlusPivotTurnSpeedText;
    p.angles[0] = s.FrontAngleText;
    p.angles[1] = s.SideAngleText;
    p.angles[2] = s.RearAngleText;
    p.labels[Panel::Bullets] = s.LblBullets;
    p.labels[Panel::LoadTime] = s.LblLoadTime;
    p.labels[Panel::HP] = s.LblHP;
    p.labels[Panel::Penetration] = s.LblPenetration;
    p.labels[Panel::Damage] = s.LblDamage;
    p.labels[Panel::TurretTurning] = s.LblTurretTurning;
    p.labels[Panel::FrontArmor] = s.LblFrontArmor;
    p.labels[Panel::SideArmor] = s.LblSideArmor;
    p.labels[Panel::RearArmor] = s.LblRearArmor;
    p.labels[Panel::ForwardSpeed] = s.LblForwardSpeed;
    p.labels[Panel::BackSpeed] = s.LblBackSpeed;
    p.labels[Panel::BodyTurning] = s.LblBodyTurning;
    if constexpr (requires { s.PanzerPriceText; }) p.note = s.PanzerPriceText;
    return p;
  }
};
