// The tank template families of the battle: which templates each family adds, by key and name.
// The picture generator maps each template to the sprites it shows.
#include "tools/art/TemplateTable.h"

#include <cstdlib>

#include "data/StageDataManager.h"

namespace art {

namespace {

// The master list for the four sets of German player tanks. AllTemplateFamilies rewrites the "_v1"
// or "_V1" in these names to the variant number, so a new row must carry one of these marks
// exactly where the variant digit belongs, or it gets the same name in every set. Some names end
// in "_p" and some have no ending at all; FriendName copes with both. Spelling and case count, as
// names are compared and replaced as plain text.
const std::vector<TemplateRow> kGermanyVariant1 = {
    {1, "PzKpfw38t_v1"},    {2, "PzKpfw3L_v1"},        {3, "PzKpfw4g_v1"},      {4, "PzKpfw4h_v1"},
    {5, "PzKpfw5d_v1"},     {6, "PzKpfw5a_v1"},        {7, "PzKpfw5G_v1"},      {8, "PzKpfw5F_v1"},
    {9, "PzKpfw6e_v1"},     {10, "PzKpfw6ELate_v1"},   {11, "PorscheTiger_v1"}, {12, "PzKpfw6B_v1"},
    {13, "Maus_v1"},        {14, "StuG3G_v1"},         {15, "StuG4_v1"},        {16, "JagdPz4_v1"},
    {17, "JagdPz4_70V_v1"}, {18, "JagdPz4_70A_v1"},    {19, "JagdPanther_v1"},  {20, "Ferdinand_v1"},
    {21, "Elefant_v1"},     {22, "JagdTiger_v1"},      {23, "Hetzer_v1"},       {24, "PzKpfw6E_mw1_p"},
    {25, "PzKpfw6E_mw2_p"}, {26, "PzKpfw6ELate_oc_p"}, {27, "JagdTiger_oc_p"},  {28, "PzKpfw4F1_v1_p"},
    {29, "M41G_v1_p"},      {30, "M47G_V1_p"},         {31, "M48A2G_V1_p"},     {34, "KJPz.4-5_v1_p"},
    {35, "E-100_v1_p"}};
// The keys are the same as in kUKSub2, so a key alone doesn't tell which of the two UK sets is
// meant; PictureOf needs the family name as well. Keys 132 and 133 are not used, so don't treat
// the list as a continuous range.
const std::vector<TemplateRow> kUKSub1 = {
    {101, "StuartI_p"},       {102, "Crusader3_p"},    {103, "Centaur1_p"},      {104, "Cromwell1_p"},
    {105, "Cromwell4_p"},     {106, "Cromwell7_p"},    {107, "Challenger_p"},    {108, "Comet_p"},
    {109, "Centurion_p"},     {110, "Excelsior_p"},    {111, "Tortoise_p"},      {112, "GrantI_p"},
    {113, "ShermanI_p"},      {114, "ShermanIC_p"},    {115, "ShermanII_p"},     {116, "ShermanIIA_p"},
    {117, "ShermanIIAY_p"},   {118, "ShermanIII_p"},   {119, "ShermanIIIA_p"},   {120, "ShermanIIIAY_p"},
    {121, "ShermanV_p"},      {122, "ShermanVC_p"},    {123, "Avenger_p"},       {124, "Wolverine_p"},
    {125, "Achilles_p"},      {126, "TOG2_p"},         {127, "Charioteer_p"},    {128, "CenturionMk3_p"},
    {129, "CenturionMk51_p"}, {130, "CenturionMk6_p"}, {131, "CenturionMk10_p"}, {134, "Caernarvon_p"},
    {135, "Conqueror_p"},     {136, "Conway_p"}};
// This list is written out in full because its names can't be derived from kUKSub1 by one rule.
// Some rows add "OD" directly (102, "Crusader3OD_p"), some add "_OD" (128, "CenturionMk3_OD_p"),
// and others, such as 101 and 112 to 122, keep the same name in both sets. A tank added to one
// list needs its row in the other too if the sets are to stay parallel.
const std::vector<TemplateRow> kUKSub2 = {{101, "StuartI_p"},          {102, "Crusader3OD_p"},
                                          {103, "Centaur1OD_p"},       {104, "Cromwell1OD_p"},
                                          {105, "Cromwell4OD_p"},      {106, "Cromwell7OD_p"},
                                          {107, "ChallengerOD_p"},     {108, "CometOD_p"},
                                          {109, "CenturionOD_p"},      {110, "ExcelsiorOD_p"},
                                          {111, "TortoiseOD_p"},       {112, "GrantI_p"},
                                          {113, "ShermanI_p"},         {114, "ShermanIC_p"},
                                          {115, "ShermanII_p"},        {116, "ShermanIIA_p"},
                                          {117, "ShermanIIAY_p"},      {118, "ShermanIII_p"},
                                          {119, "ShermanIIIA_p"},      {120, "ShermanIIIAY_p"},
                                          {121, "ShermanV_p"},         {122, "ShermanVC_p"},
                                          {123, "AvengerOD_p"},        {124, "Wolverine_p"},
                                          {125, "Achilles_p"},         {126, "TOG2_p"},
                                          {127, "CharioteerOD_p"},     {128, "CenturionMk3_OD_p"},
                                          {129, "CenturionMk51_OD_p"}, {130, "CenturionMk6_OD_p"},
                                          {131, "CenturionMk10_OD_p"}, {134, "CaernarvonOD_p"},
                                          {135, "ConquerorOD_p"},      {136, "Conway_OD_p"}};
// Keys run from 201 to 240 without 232. The friend rows are derived from these, so 204 "T-34-76_p"
// also yields 1204 "T-34-76_f"; the battlefield families further down list some of the same friend
// keys and names by hand, and a renamed tank has to be changed in both places.
const std::vector<TemplateRow> kUSSRSub = {
    {201, "BT-7M_p"},        {202, "T-70M_p"},     {203, "T-80_p"},      {204, "T-34-76_p"},    {205, "T-34-57_p"},
    {206, "T-34-85_p"},      {207, "T-44_p"},      {208, "KV-1_1941_p"}, {209, "KV-2_p"},       {210, "KV-1S_p"},
    {211, "KV-85_p"},        {212, "IS-1_p"},      {213, "IS-2_p"},      {214, "IS-2Late_p"},   {215, "IS-3_p"},
    {216, "SU-85_p"},        {217, "SU-85M_p"},    {218, "SU-100_p"},    {219, "SU-152_p"},     {220, "ISU-122_p"},
    {221, "ISU-122S_p"},     {222, "ISU-152_p"},   {223, "Object704_p"}, {224, "T-34-76_dl_p"}, {225, "T-34-85_ao_p"},
    {226, "T-34-76_1941_p"}, {227, "KV-1_1942_p"}, {228, "T-54-1_p"},    {229, "T-54-3_p"},     {230, "T-55_p"},
    {231, "T-62_p"},         {233, "IS-2M_p"},     {234, "IS-3M_p"},     {235, "IS-4_p"},       {236, "IS-7_p"},
    {237, "T-10_p"},         {238, "T-10M_p"},     {239, "ISU-152K_p"},  {240, "SU-122-54_p"}};
// Keys run from 301 to 335 without 332. As with the other player lists, keys must stay below 1000,
// because the thousands tell friends and some enemies apart and PictureOf strips them.
const std::vector<TemplateRow> kUSASub = {
    {301, "M5LT_p"},         {302, "M3_p"},        {303, "M4_p"},     {304, "M4C_p"},
    {305, "M4A1_p"},         {306, "M4A1(76)W_p"}, {307, "M4A1E8_p"}, {308, "M4A3_p"},
    {309, "M4A3(76)W_p"},    {310, "M4A3E8_p"},    {311, "M4A3E2_p"}, {312, "M4A3E2(76)W_p"},
    {313, "M6_p"},           {314, "M10_p"},       {315, "M10A1_p"},  {316, "M18_p"},
    {317, "M24_p"},          {318, "M26_p"},       {319, "M36_p"},    {320, "M36B1_p"},
    {321, "M36B2_p"},        {322, "T28_p"},       {323, "M4_tbV_p"}, {324, "M4A3(76)W_tbVI_p"},
    {325, "M4A3E8_tbVII_p"}, {326, "M41_p"},       {327, "M46_p"},    {328, "M47_p"},
    {329, "M48_p"},          {330, "M48A2_p"},     {331, "M60_p"},    {333, "T29_p"},
    {334, "T34_p"},          {335, "M103_p"}};

// Enemy and battlefield families, in the order the tables give them.
const std::vector<TemplateFamily> kOtherFamilies = {
    {"GermanyEnemy",
     {{101, "StuartI"},
      {102, "Crusader3"},
      {112, "GrantI"},
      {115, "ShermanII_e"},
      {202, "T-70M"},
      {204, "T-34-76"},
      {227, "KV-1_1942_e"},
      {216, "SU-85"},
      {116, "ShermanIIA"},
      {122, "ShermanVC_e"},
      {105, "Cromwell4"},
      {206, "T-34-85"},
      {214, "IS-2Late"},
      {218, "SU-100"},
      {310, "M4A3E8"},
      {317, "M24"},
      {318, "M26"}}},
    {"GermanyEnemyEvent", {{2011, "PorscheTiger_e_v1"}, {2013, "Maus_e_v1"}}},
    {"WestEnemy",
     {{228, "T-54-1_e"},
      {215, "IS-3_e"},
      {222, "ISU-152_e"},
      {229, "T-54-3_e"},
      {237, "T-10_e"},
      {230, "T-55_e"},
      {238, "T-10M_e"},
      {239, "ISU-152K_e"},
      {231, "T-62_e"},
      {264, "BTR-50_e"}}},
    {"AliesEnemySub1",
     {{1, "PzKpfw38t_v1_e"}, {2, "PzKpfw3L_v1_e"}, {3, "PzKpfw4G_v1_e"}, {9, "PzKpfw6E_v1_e"}, {14, "StuG3G_v1_e"}}},
    {"AliesEnemySub2",
     {{2, "PzKpfw3L_v2_e"},
      {4, "PzKpfw4H_v2_e"},
      {5, "PzKpfw5D_v2_e"},
      {6, "PzKpfw5A_v2_e"},
      {9, "PzKpfw6E_v2_e"},
      {14, "StuG3G_v2_e"},
      {20, "Ferdinand_v2_e"}}},
    {"AliesEnemySub3",
     {{2, "PzKpfw3L_v3_e"},
      {4, "PzKpfw4H_v3_e"},
      {6, "PzKpfw5A_v3_e"},
      {7, "PzKpfw5G_v3_e"},
      {9, "PzKpfw6E_v3_e"},
      {10, "PzKpfw6ELate_v3_e"},
      {12, "PzKpfw6B_v3_e"},
      {14, "StuG3G_v3_e"},
      {16, "JagdPz4_v3_e"},
      {17, "JagdPz4_70V_v3_e"},
      {19, "JagdPanther_v3_e"},
      {23, "Hetzer_v3_e"}}},
    {"EastEnemy",
     {{326, "M41_e"},
      {327, "M46_e"},
      {128, "CenturionMk3_OD_e"},
      {328, "M47_e"},
      {129, "CenturionMk51_OD_e"},
      {329, "M48_e"},
      {135, "ConquerorOD_e"},
      {330, "M48A2_e"},
      {335, "M103_e"},
      {431, "AMX-13_e"},
      {432, "M47_f_e"},
      {331, "M60_e"},
      {131, "CenturionMk10_OD_e"},
      {31, "M48A2G_V4_e"},
      {34, "KJPz.4-5_v4_e"},
      {361, "M113_e"}}},
    {"UKEnemyEvent", {{2110, "Excelsior_e"}, {2111, "Tortoise_e"}, {2136, "Conway_e"}}},
    {"USSREnemyEvent", {{2209, "KV-2_e"}, {2223, "Object704_e"}, {2236, "IS-7_e"}}},
    {"USAEnemyEvent", {{2313, "M6_e"}, {2322, "T28_e"}, {2333, "T29_e"}}},
    {"GermanyFriendBf1", {{1061, "PzKpfw38t_bf1_f"}, {1062, "PzKpfw3J_bf1_f"}, {1028, "PzKpfw4F1_v1_f"}}},
    {"GermanyEnemyBf1", {{201, "BT-7M_e"}, {261, "T-34-76_1940_bf1_e"}, {262, "KV-1_bf1_e"}}},
    {"AliesFriendBf1", {{1201, "BT-7M_f"}, {1261, "T-34-76_1940_bf1_f"}, {1262, "KV-1_bf1_f"}}},
    {"AliesEnemyBf1", {{61, "PzKpfw38t_bf1_e"}, {62, "PzKpfw3J_bf1_e"}, {28, "PzKpfw4F1_v1_e"}}},
    {"GermanyFriendBf2", {{1063, "PzKpfw3J1_bf2_f"}, {1002, "PzKpfw3L_bf2_f"}, {1064, "PzKpfw4F2_bf2_f"}}},
    {"GermanyEnemyBf2",
     {{102, "Crusader3_bf2_e"}, {112, "GrantI_bf2_e"}, {115, "ShermanII_bf2_e"}, {161, "OQF25pdr_e"}}},
    {"AliesFriendBf2", {{1102, "Crusader3_bf2_f"}, {1112, "GrantI_bf2_f"}, {1115, "ShermanII_bf2_f"}}},
    {"AliesEnemyBf2", {{63, "PzKpfw3J1_bf2_e"}, {2, "PzKpfw3L_bf2_e"}, {64, "PzKpfw4F2_bf2_e"}, {65, "Flak18_e"}}},
    {"GermanyFriendBf3",
     {{1066, "PzKpfw3m_bf3_f"},
      {1004, "PzKpfw4H_v2_f"},
      {1005, "PzKpfw5d_v2_f"},
      {1009, "PzKpfw6e_v2_f"},
      {1067, "MarderIII_bf3_f"},
      {1020, "Ferdinand_v2_f"}}},
    {"GermanyEnemyBf3", {{202, "T-70M"}, {204, "T-34-76"}, {210, "KV-1S"}, {263, "SU-76M_e"}, {219, "SU-152_e"}}},
    {"AliesFriendBf3",
     {{1202, "T-70M_f"}, {1204, "T-34-76_f"}, {1210, "KV-1S_f"}, {1263, "SU-76M_f"}, {1219, "SU-152_f"}}},
    {"AliesEnemyBf3",
     {{66, "PzKpfw3m_bf3_e"},
      {4, "PzKpfw4H_v2_e"},
      {5, "PzKpfw5d_v2_e"},
      {9, "PzKpfw6e_v2_e"},
      {67, "MarderIII_bf3_e"},
      {20, "Ferdinand_v2_e"}}},
    {"GermanyFriendBf4",
     {{1004, "PzKpfw4H_v3_f"},
      {1006, "PzKpfw5A_v3_f"},
      {1010, "PzKpfw6ELate_v3_f"},
      {1014, "StuG3G_v3_f"},
      {1016, "JagdPz4_v3_f"},
      {1019, "JagdPanther_v3_f"}}},
    {"GermanyEnemyBf4",
     {{105, "Cromwell4OD_e"}, {116, "ShermanIIA"}, {121, "ShermanV_e"}, {122, "ShermanVC_e"}, {125, "Achilles_e"}}},
    {"AliesFriendBf4",
     {{1105, "Cromwell4OD_f"},
      {1116, "ShermanIIA_f"},
      {1121, "ShermanV_f"},
      {1122, "ShermanVC_f"},
      {1125, "Achilles_f"}}},
    {"AliesEnemyBf4",
     {{4, "PzKpfw4h_v3_e"},
      {6, "PzKpfw5A_v3_e"},
      {10, "PzKpfw6ELate_v3_e"},
      {14, "StuG3G_v3_e"},
      {16, "JagdPz4_v3_e"},
      {19, "JagdPanther_v3_e"}}},
    {"GermanyFriendBf5",
     {{1068, "PzKpfw4J_f"},
      {1007, "PzKpfw5G_v3_f"},
      {1010, "PzKpfw6ELate_v3_f"},
      {1012, "PzKpfw6B_v3_f"},
      {1017, "JagdPz4_70V_v3_f"},
      {1022, "JagdTiger_v3_f"}}},
    {"GermanyEnemyBf5",
     {{317, "M24"}, {308, "M4A3_e"}, {309, "M4A3(76)W_e"}, {311, "M4A3E2_e"}, {316, "M18_e"}, {319, "M36_e"}}},
    {"AliesFriendBf5",
     {{1317, "M24_f"}, {1308, "M4A3_f"}, {1309, "M4A3(76)W_f"}, {1311, "M4A3E2_f"}, {1316, "M18_f"}, {1319, "M36_f"}}},
    {"AliesEnemyBf5",
     {{68, "PzKpfw4J_e"},
      {7, "PzKpfw5G_v3_e"},
      {10, "PzKpfw6ELate_v3_e"},
      {12, "PzKpfw6B_v3_e"},
      {17, "JagdPz4_70V_v3_e"},
      {22, "JagdTiger_v3_e"}}},
    {"GermanyFriendBf6",
     {{1068, "PzKpfw4J_f"},
      {1007, "PzKpfw5G_v3_f"},
      {1009, "PzKpfw6e_v3_f"},
      {1012, "PzKpfw6B_v3_f"},
      {1014, "StuG3G_v3_f"},
      {1017, "JagdPz4_70V_v3_f"}}},
    {"GermanyEnemyBf6",
     {{204, "T-34-76"}, {206, "T-34-85"}, {214, "IS-2Late"}, {218, "SU-100"}, {221, "ISU-122S_e"}, {222, "ISU-152_e"}}},
    {"AliesFriendBf6",
     {{1204, "T-34-76_f"},
      {1206, "T-34-85_f"},
      {1214, "IS-2Late_f"},
      {1218, "SU-100_f"},
      {1221, "ISU-122S_f"},
      {1222, "ISU-152_f"}}},
    {"AliesEnemyBf6",
     {{68, "PzKpfw4J_e"},
      {7, "PzKpfw5G_v3_e"},
      {9, "PzKpfw6e_v3_e"},
      {12, "PzKpfw6B_v3_e"},
      {14, "StuG3G_v3_e"},
      {17, "JagdPz4_70V_v3_e"}}},
    {"WestFriendBf7", {{1310, "M4A3E8_f"}, {1317, "M24_f"}, {1318, "M26_f"}}},
    {"WestEnemyBf7", {{206, "T-34-85_1945_e"}, {263, "SU-76M_e"}}},
    {"EastFriendBf7", {{1206, "T-34-85_1945_f"}, {1263, "SU-76M_f"}}},
    {"EastEnemyBf7", {{310, "M4A3E8"}, {317, "M24"}, {318, "M26"}}},
    {"WestFriendBf8",
     {{1310, "M4A3E8_f"},
      {1317, "M24_f"},
      {1318, "M26_f"},
      {1319, "M36_f"},
      {1327, "M46_f"},
      {1128, "CenturionMk3_OD_f"}}},
    {"WestEnemyBf8", {{206, "T-34-85_1945_e"}, {214, "IS-2Late"}, {263, "SU-76M_e"}, {218, "SU-100"}}},
    {"EastFriendBf8", {{1206, "T-34-85_1945_f"}, {1214, "IS-2Late_f"}, {1263, "SU-76M_f"}, {1218, "SU-100_f"}}},
    {"EastEnemyBf8",
     {{310, "M4A3E8"}, {317, "M24"}, {318, "M26"}, {319, "M36_e"}, {327, "M46_e"}, {128, "CenturionMk3_OD_e"}}},
    {"WestFriendBf9", {{1901, "M1_i1956_f"}, {1902, "M50_i1956_f"}, {1431, "AMX-13_f"}}},
    {"WestEnemyBf9",
     {{2206, "T-34-85_e1956_e"},
      {2215, "IS-3_e1956_e"},
      {2218, "SU-100_e1956_e"},
      {2128, "CenturionMk3_e1956_e"},
      {2951, "ShermanV_FL10_e"},
      {2952, "AMX-13_e1956_e"}}},
    {"EastFriendBf9",
     {{1206, "T-34-85_e1956_f"},
      {1215, "IS-3_e1956_f"},
      {1218, "SU-100_e1956_f"},
      {1128, "CenturionMk3_e1956_f"},
      {1951, "ShermanV_FL10_f"},
      {1952, "AMX-13_e1956_f"}}},
    {"EastEnemyBf9", {{2901, "M1_i1956_e"}, {2902, "M50_i1956_e"}, {2431, "AMX-13_e"}}},
    {"WestFriendBf10", {{1903, "M50Mk2_f"}, {1904, "M51_f"}, {1905, "Magach2_f"}, {1906, "ShotMeteor_f"}}},
    {"WestEnemyBf10",
     {{2206, "T-34-85_e1956_e"},
      {2230, "T-55_e1967_e"},
      {2234, "IS-3M_e1967_e"},
      {2218, "SU-100_e1956_e"},
      {2951, "ShermanV_FL10_e"}}},
    {"EastFriendBf10",
     {{1206, "T-34-85_e1956_f"},
      {1230, "T-55_e1967_f"},
      {1234, "IS-3M_e1967_f"},
      {1218, "SU-100_e1956_f"},
      {1951, "ShermanV_FL10_f"}}},
    {"EastEnemyBf10", {{2903, "M50Mk2_e"}, {2904, "M51_e"}, {2905, "Magach2_e"}, {2906, "ShotMeteor_e"}}},
};

}  // namespace
namespace {

// Friend templates carry "_f" where the player's carry "_p".
std::string FriendName(const std::string& player) {
  // The length test must come first: for a name shorter than two characters size() - 2 would wrap
  // round to a huge position and compare would throw. Only an ending "_p" counts, so a "_p" in the
  // middle of a name stays. "M3_p" becomes "M3_f".
  if (player.size() >= 2 && player.compare(player.size() - 2, 2, "_p") == 0)
    return player.substr(0, player.size() - 2) + "_f";
  // Most German names have no "_p", so the mark is simply appended: "Maus_v2" becomes "Maus_v2_f".
  return player + "_f";
}

// Works on its own copy of the string, so the table rows passed in stay unchanged. The pattern
// must not be empty: an empty one is found at every position and the loop would not end.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, not at its start. This matters for variant 1,
  // where "_v1" is replaced by "_v1": searching again from the same position would find the same
  // match for ever.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// Adds two families for one list: the player's with the rows as given, and the friends' with
// shifted keys and renamed templates. The friend family is always derived, so a change to a player
// list reaches both.
void AddPlayerAndFriends(std::vector<TemplateFamily>& out, const std::string& player, const std::string& friends,
                         const std::vector<TemplateRow>& rows) {
  TemplateFamily p{player, rows}, f{friends, {}};
  // The shift by 1000 keeps a friend's key apart from the player's key for the same tank: 101
  // "StuartI_p" gives 1101 "StuartI_f". PictureOf takes the 1000 off again, so both show the same
  // picture number.
  for (const auto& r : rows) f.rows.push_back({r.key + 1000, FriendName(r.name)});
  out.push_back(std::move(p));
  out.push_back(std::move(f));
}

}  // namespace

// Builds the whole list anew on each call and returns it by value. The player and friend pairs
// come first, Germany's four sets before the UK, USSR and USA, and the hand-written families
// follow in table order. Keys repeat between families, for example key 1 in all four German sets,
// so a template is identified by its family together with its key.
std::vector<TemplateFamily> AllTemplateFamilies() {
  std::vector<TemplateFamily> out;
  // The four sets share one list of keys and differ in name and family only. The number must stay
  // a single digit, because PictureOf reads just the last character of the family name to choose
  // the sheet.
  for (int k = 1; k <= 4; ++k) {
    std::vector<TemplateRow> rows;
    // Two replacements are needed because the search is case-sensitive and rows 30 and 31 write
    // "_V1". For k = 3, "PzKpfw4F1_v1_p" becomes "PzKpfw4F1_v3_p" and "M47G_V1_p" becomes
    // "M47G_V3_p". The underscore in the pattern protects digits of the model name, such as the 1
    // in "4F1".
    for (const auto& r : kGermanyVariant1) {
      // The four named models of keys 24 to 27 are the same in every variant.
      std::string n = (r.key >= 24 && r.key <= 27) ? r.name
                                                   : ReplaceAll(ReplaceAll(r.name, "_v1", "_v" + std::to_string(k)),
                                                                "_V1", "_V" + std::to_string(k));
      rows.push_back({r.key, n});
    }
    AddPlayerAndFriends(out, "GermanySub" + std::to_string(k), "GermanyFriendSub" + std::to_string(k), rows);
  }
  // PictureOf compares these family names as whole strings, so a name changed here must be changed
  // there as well. The USSR and USA friend families are called "USSRFriend" and "USAFriend",
  // without the "Sub" of the UK ones.
  AddPlayerAndFriends(out, "UKSub1", "UKFriendSub1", kUKSub1);
  AddPlayerAndFriends(out, "UKSub2", "UKFriendSub2", kUKSub2);
  AddPlayerAndFriends(out, "USSRSub", "USSRFriend", kUSSRSub);
  AddPlayerAndFriends(out, "USASub", "USAFriend", kUSASub);
  for (const auto& f : kOtherFamilies) out.push_back(f);
  return out;
}

// Finds the sprite for a template from its family name and key alone. The key gives the tank
// number, the family gives sheet and suffix. Battlefield families are settled first and return
// early; the rest go through the chain of names below. Number, sheet and suffix together must
// match a picture that TankSheetDefs puts into that sheet.
TemplatePicture PictureOf(const std::string& family, int key) {
  TemplatePicture p;
  // The test for 2000 has to come before the one for 1000, since a key such as 2011 passes both.
  // 2011 gives 11, 1101 gives 101, and 431 stays as it is.
  p.number = key >= 2000 ? key - 2000 : key >= 1000 ? key - 1000 : key;
  auto starts = [&](const char* s) { return family.rfind(s, 0) == 0; };
  // Battlefield families end in the battlefield's number.
  int bf = 0;
  // The number may have two digits ("WestEnemyBf10" gives 10), so all the text after "Bf" is
  // parsed instead of the last character. Without "Bf", or with no digits after it, bf is 0 and
  // both battlefield branches are passed over.
  if (size_t at = family.find("Bf"); at != std::string::npos) bf = std::atoi(family.c_str() + at + 2);
  if (bf >= 1 && bf < StageDataManager::FirstColdWarBattlefield) {
    // The German side: Germany's friends and the Allies' enemies.
    bool german = starts("GermanyFriend") || starts("AliesEnemy");
    // The side is that of the vehicle, not of the player, so "GermanyEnemyBf3" counts as Allied
    // and "AliesEnemyBf3" as German.
    if (german) {
      // Indexed by battlefield number. Entry 0 only fills the place, as bf is at least 1 here, and
      // battlefields 4 to 6 share one paint. The last index is 6, so FirstColdWarBattlefield must
      // not exceed 7 unless the array grows with it. Example: "AliesEnemyBf2" with key 63 gives
      // number 63 and "_YB".
      static const char* sfx[7] = {"", "_DG", "_YB", "_DY", "_3C", "_3C", "_3C"};
      p.sheet = "Battle/Tanks_BattlefieldAxis";
      p.suffix = sfx[bf];
    } else {
      p.sheet = "Battle/Tanks_BattlefieldAllies";
      // Battlefield 2 is the only one with its own Allied paint: key 1102 of "AliesFriendBf2"
      // gives 102 with "_EA", while on the other battlefields of this branch the suffix is empty.
      p.suffix = bf == 2 ? "_EA" : "";
    }
    return p;
  }
  if (bf >= StageDataManager::FirstColdWarBattlefield) {
    // The West side: the West's friends and the East's enemies.
    bool west = starts("WestFriend") || starts("EastEnemy");
    p.sheet = "Battle/Tanks_BattlefieldColdwar";
    // Two choices in one: the side, then the battlefield, with 8 as the last number of the first
    // group. "WestFriendBf8" gives "_UN" and "EastFriendBf8" "_NKA"; "EastEnemyBf9" with key 2901
    // gives 901 with "_ISR", and "WestEnemyBf9" with key 2951 gives 951 with "_EGY".
    p.suffix = west ? (bf <= 8 ? "_UN" : "_ISR") : (bf <= 8 ? "_NKA" : "_EGY");
    return p;
  }
  if (starts("GermanySub") || starts("GermanyFriendSub")) {
    // The last character is the set number, so "GermanyFriendSub3" leads to "Battle/Tanks_3". No
    // suffix is set for the player's own sets, as each has a sheet to itself and its pictures
    // there carry an empty one.
    p.sheet = "Battle/Tanks_" + family.substr(family.size() - 1);
  } else if (family == "UKSub1" || family == "UKFriendSub1") {
    p.sheet = "Battle/Tanks_UK";
  } else if (family == "UKSub2" || family == "UKFriendSub2") {
    p.sheet = "Battle/Tanks_UK1944";
  } else if (family == "USSRSub" || family == "USSRFriend") {
    p.sheet = "Battle/Tanks_USSR";
  } else if (family == "USASub" || family == "USAFriend") {
    p.sheet = "Battle/Tanks_USA";
  } else if (family == "GermanyEnemy" || family == "GermanyEnemyEvent") {
    // The event keys 2011 and 2013 have already become 11 and 13, which TankSheetDefs lists in the
    // pool of this sheet next to the Allied tanks.
    p.sheet = "Battle/Tanks_Enemy";
  } else if (starts("AliesEnemySub")) {
    p.sheet = "Battle/Tanks_EnemyAllies";
    // All three periods share one sheet, so here the suffix has to tell them apart: key 4 of
    // "AliesEnemySub2" gives number 4 with "_v2". The sheet holds "_v1" to "_v3" only, which
    // limits the digit a family name may end in.
    p.suffix = "_v" + family.substr(family.size() - 1);
  } else if (family == "UKEnemyEvent" || family == "USSREnemyEvent" || family == "USAEnemyEvent") {
    p.sheet = "Battle/Tanks_EnemyAllies";
    // The event tanks are drawn in this sheet with "_v1" alone, so the suffix is fixed: key 2209
    // gives 209 with "_v1".
    p.suffix = "_v1";
  } else if (family == "WestEnemy") {
    p.sheet = "Battle/Tanks_EnemyWest";
  } else if (family == "EastEnemy") {
    p.sheet = "Battle/Tanks_EnemyEast";
  }
  // A family that matches no branch arrives here with only its number filled in. A new family
  // therefore needs a branch above, and its numbers need a place in the matching sheet of
  // TankSheetDefs.
  return p;
}

}  // namespace art
