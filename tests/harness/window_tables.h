#pragma once
// Literal window tables for the tests that pin a stage's schedule: each row names its calls, so
// a mismatch with the code's table reads as the stage, the table, the row, the column and both
// values, e.g. "stage 2 straight window 3 (Zak1StraightSpawn) hi: code 1100, table 1110".
#include <span>
#include <string>
#include <vector>

#include "scenes/stage.h"

namespace harness {

// A call as a literal table writes it: WCALL(Zak1StraightSpawn).
struct NamedCall {
  NamedCall(StageCall f, const char* n);
  StageCall call;
  const char* name;
};
#define WCALL(f) ::harness::NamedCall(f, #f)

struct WindowRow {
  float lo, hi;
  std::vector<NamedCall> calls;  // one to three
  FireGate gate = FireGate::Always;
};

struct ItemRow {
  float lo, hi;
};

// The name a call was given by any literal row built so far ("call at 0x..." for none).
std::string CallName(StageCall call);
const char* GateName(FireGate gate);

// Every difference between a code table and a literal one, one message each: the row count
// and, row by row over the rows both have, lo, hi, each call and the gate.
std::vector<std::string> WindowTableMismatches(const std::string& where,
                                               std::span<const StageWindow> code,
                                               const std::vector<WindowRow>& table);
std::vector<std::string> ItemTableMismatches(const std::string& where,
                                             std::span<const ItemWindow> code,
                                             const std::vector<ItemRow>& table);

// Looks up the table by name among a stage's tables, compares it, and reports each mismatch
// as a failure of its own; a missing table fails too.
void ExpectWindowTable(int stage, std::span<const StageWindowTable> tables, const char* name,
                       const std::vector<WindowRow>& table);
// The names of a stage's tables, in walk order, against the literal list.
void ExpectWindowTableNames(int stage, std::span<const StageWindowTable> tables,
                            const std::vector<std::string>& names);
void ExpectItemTable(int stage, std::span<const ItemWindow> code,
                     const std::vector<ItemRow>& table);

}  // namespace harness
