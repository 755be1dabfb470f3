/*
 * Turns the text of a weekly reward table into the steps of the ladder, and keeps the steps it has
 * when the text is unusable. `ReadLadder` parses and checks for both `IsWeeklyTable` and
 * `ApplyConfig`, so a text that passes the check can also be applied. The packaged table and a
 * downloaded one take the same path through `ApplyConfig`.
 */
#include "game/progression/weekly_progression_config.h"

#include "game/config/content_table.h"
#include "game/config/shared_asset.h"

namespace pinfall {
namespace {

struct ParseConfig {
  int level = 0;
  int require = 0;
  std::string reward;
  int quantity = 0;
  PINFALL_FIELDS(level, require, reward, quantity)
};

// A line of nothing but whitespace counts as blank. Every kept line ends in a newline, the last
// one included.
std::string WithoutBlankLines(const std::string& content) {
  std::string kept;
  for (const std::string& line : Split(content, '\n')) {
    if (!Trim(line).empty()) kept += line + '\n';
  }
  return kept;
}

// Empty for a text that is no usable table.
std::vector<ParseConfig> ReadLadder(const std::string& content) {
  const std::string table = WithoutBlankLines(content);
  if (!HasColumns(table, {"level", "require", "reward", "quantity"})) return {};
  std::vector<ParseConfig> rows = ReadRows<ParseConfig>(table);
  // One row with a `require` of 0 or less rejects the whole table, not just that row.
  if (std::ranges::any_of(rows, [](const ParseConfig& row) { return row.require < 1; })) return {};
  return rows;
}

WeeklyProgression ToStep(const ParseConfig& row) {
  const std::string type = WeeklyProgressionConfig::ToRewardType(row.reward);
  const bool isTicket = type == WeeklyProgressionConfig::RewardType::TICKET;
  WeeklyProgression step;
  step.level = row.level;
  step.require = row.require;
  // A ticket cell in any case, such as `TICKET`, is stored with "ticket" as both type and value.
  // Any other cell keeps its own text as the value.
  step.rewards = {{{type, isTicket ? type : row.reward}, row.quantity}};
  return step;
}

}  // namespace

std::shared_ptr<WeeklyProgressionConfig> WeeklyProgressionConfig::Load() {
  return SharedAsset<WeeklyProgressionConfig>([] {
    WeeklyProgressionConfig config;
    config.ApplyConfig(PackagedTable("weekly"));
    return config;
  });
}

std::string WeeklyProgressionConfig::ToRewardType(std::string_view value) {
  // There is no check for unknown names: whatever is not a ticket counts as a booster.
  return EqualsIgnoreCase(Trim(value), RewardType::TICKET) ? RewardType::TICKET : RewardType::BOOSTER;
}

bool WeeklyProgressionConfig::IsWeeklyTable(const std::string& content) {
  return !ReadLadder(content).empty();
}

void WeeklyProgressionConfig::ApplyConfig(const std::string& content) {
  const std::vector<ParseConfig> rows = ReadLadder(content);
  if (rows.empty()) return Log::Warning("Failed to parse WeeklyProgressionConfig");
  progressions.clear();
  for (const ParseConfig& row : rows) progressions.push_back(ToStep(row));
}

Routine WeeklyProgressionConfig::LoadConfig() {
  const std::string content = co_await TinyDownloader::DownloadText(debugURL, true, IsWeeklyTable);
  if (content.empty()) {
    Log::Warning("Failed to download WeeklyProgressionConfig\n{}", debugURL);
  } else {
    ApplyConfig(content);
  }
}

}  // namespace pinfall
