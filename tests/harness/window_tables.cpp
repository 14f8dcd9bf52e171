/*
 * Compares a stage's window tables with literal ones written in tests and reports the differences
 * as test failures. Building a literal row registers its calls in one shared map, and the messages
 * later look names up there, so a call is reported by name only once some literal row holding it
 * has been built. The mismatch functions just return text; the Expect functions turn each line
 * into a failure of its own.
 */
#include "tests/harness/window_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace harness {

namespace {

// The map is a function-local static, so it exists by the first registration even when a literal
// table is a global built before main.
std::map<StageCall, const char*>& Names() {
  static std::map<StageCall, const char*> names;
  return names;
}

// %g drops trailing zeros: 1100.0f reads "1100".
std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

// Rows count from 1 in messages, so index 2 reads "window 3". A null first call leaves out the
// bracketed name.
std::string RowLabel(const std::string& where, const char* kind, size_t row, StageCall first) {
  std::string label = where + " " + kind + " " + std::to_string(row + 1);
  if (first) label += " (" + CallName(first) + ")";
  return label;
}

}  // namespace

// emplace keeps the first name given to a function; registering it again changes nothing.
NamedCall::NamedCall(StageCall f, const char* n) : call(f), name(n) { Names().emplace(f, n); }

std::string CallName(StageCall call) {
  if (!call) return "none";
  auto it = Names().find(call);
  if (it != Names().end()) return it->second;
  char text[48];
  std::snprintf(text, sizeof text, "call at %p", reinterpret_cast<void*>(call));
  return text;
}

const char* GateName(FireGate gate) {
  switch (gate) {
    case FireGate::Always: return "Always";
    case FireGate::Boost: return "Boost";
    case FireGate::Level1: return "Level1";
    case FireGate::Level2: return "Level2";
    case FireGate::LevelNot1: return "LevelNot1";
    case FireGate::Level2OrBoost: return "Level2OrBoost";
  }
  return "unknown";
}

std::vector<std::string> WindowTableMismatches(const std::string& where,
                                               std::span<const StageWindow> code,
                                               const std::vector<WindowRow>& table) {
  std::vector<std::string> out;
  if (code.size() != table.size()) {
    out.push_back(where + " rows: code " + std::to_string(code.size()) + ", table " +
                  std::to_string(table.size()));
  }
  // Rows are paired by index and not realigned: if the code lacks row 2, its later rows are each
  // compared with the table row before their true partner. Rows beyond the shorter list show up
  // only in the count message.
  for (size_t i = 0; i < code.size() && i < table.size(); ++i) {
    const StageWindow& c = code[i];
    const WindowRow& t = table[i];
    const std::string label =
        RowLabel(where, "window", i, t.calls.empty() ? nullptr : t.calls[0].call);
    if (c.from != t.lo)
      out.push_back(label + " lo: code " + Number(c.from) + ", table " + Number(t.lo));
    if (c.to != t.hi)
      out.push_back(label + " hi: code " + Number(c.to) + ", table " + Number(t.hi));
    // Walks the code row's slots, not the table's calls. Slots the table leaves out are expected
    // to be null, so with one call in the table a second one in the code reads "call 2: code ...,
    // table none".
    for (size_t k = 0; k < c.calls.size(); ++k) {
      const StageCall expected = k < t.calls.size() ? t.calls[k].call : nullptr;
      if (c.calls[k] != expected) {
        out.push_back(label + " call " + std::to_string(k + 1) + ": code " + CallName(c.calls[k]) +
                      ", table " + CallName(expected));
      }
    }
    // The loop above never reaches table calls beyond the row's slots, so they are reported here.
    if (t.calls.size() > c.calls.size()) {
      out.push_back(label + " calls: table has " + std::to_string(t.calls.size()) +
                    ", a row holds at most " + std::to_string(c.calls.size()));
    }
    if (c.gate != t.gate) {
      out.push_back(label + " gate: code " + GateName(c.gate) + ", table " + GateName(t.gate));
    }
  }
  return out;
}

std::vector<std::string> ItemTableMismatches(const std::string& where,
                                             std::span<const ItemWindow> code,
                                             const std::vector<ItemRow>& table) {
  std::vector<std::string> out;
  if (code.size() != table.size()) {
    out.push_back(where + " rows: code " + std::to_string(code.size()) + ", table " +
                  std::to_string(table.size()));
  }
  for (size_t i = 0; i < code.size() && i < table.size(); ++i) {
    const std::string label = RowLabel(where, "item window", i, nullptr);
    if (code[i].from != table[i].lo) {
      out.push_back(label + " lo: code " + Number(code[i].from) + ", table " + Number(table[i].lo));
    }
    if (code[i].to != table[i].hi) {
      out.push_back(label + " hi: code " + Number(code[i].to) + ", table " + Number(table[i].hi));
    }
  }
  return out;
}

void ExpectWindowTable(int stage, std::span<const StageWindowTable> tables, const char* name,
                       const std::vector<WindowRow>& table) {
  const std::string where = "stage " + std::to_string(stage) + " " + name;
  for (const StageWindowTable& code : tables) {
    if (std::string(code.name) != name) continue;
    // Two empty lists would compare equal and pin nothing, hence the failure. ASSERT returns from
    // this function only, so the calling test runs on.
    ASSERT_FALSE(table.empty()) << where;
    for (const std::string& mismatch : WindowTableMismatches(where, code.windows, table)) {
      ADD_FAILURE() << mismatch;
    }
    return;
  }
  ADD_FAILURE() << where << ": the stage has no such table";
}

// Vector equality makes order and repeats count, not just which names are present.
void ExpectWindowTableNames(int stage, std::span<const StageWindowTable> tables,
                            const std::vector<std::string>& names) {
  std::vector<std::string> code;
  for (const StageWindowTable& t : tables) code.push_back(t.name);
  EXPECT_EQ(code, names) << "stage " << stage << " window tables, in walk order";
}

void ExpectItemTable(int stage, std::span<const ItemWindow> code,
                     const std::vector<ItemRow>& table) {
  ASSERT_FALSE(table.empty());
  for (const std::string& mismatch :
       ItemTableMismatches("stage " + std::to_string(stage), code, table)) {
    ADD_FAILURE() << mismatch;
  }
}

}  // namespace harness
