// The battle's tank templates by family, as the battle set-up adds them,
// and which battle sheet and sprites each template shows.
#pragma once

#include <string>
#include <vector>

namespace art {

struct TemplateRow {
  int key;
  std::string name;
};

struct TemplateFamily {
  std::string name;  // e.g. "GermanySub1", "AliesEnemyBf3"
  std::vector<TemplateRow> rows;
};

// Every family in a fixed order: the player and friend families of each
// country, then the enemy and battlefield families.
std::vector<TemplateFamily> AllTemplateFamilies();

struct TemplatePicture {
  std::string sheet;   // battle sheet resource path
  int number = 0;      // the catalogue model the template shows
  std::string suffix;  // sprite suffix of its paint
};

// The battle sheet and paint of a template of a family.
TemplatePicture PictureOf(const std::string& family, int key);

}  // namespace art
