#pragma once

#include <string>
#include <vector>

// The generated description of every tank template of the battle
// (Battle/TankTemplates.json, written by the art tool): per family row its
// key, template name, catalogue model and pictures. Read once, on first use.
class TankTemplateTable {
 public:
  struct Row {
    std::string family;
    int key = 0;
    std::string name;
    int number = 0;  // catalogue model the template shows and takes its statistics from
    std::string sheet;
    std::string hull;
    std::string turret;
    std::string wreck;
  };

  TankTemplateTable() = delete;

  // Every row in the table's order; empty when the asset is missing (logged once).
  static const std::vector<Row>& Rows();
  // The rows of one family, in order.
  static std::vector<Row> Family(const std::string& family);
  // The first row of a template name (its picture), or nullptr.
  static const Row* Find(const std::string& name);
  // Forgets what was read (tests).
  static void Reset();
};
