#pragma once
// Boss phase plans written out as literal tables, and a comparison that lists every field in
// which a plan of the code differs from its table: the window, the gate, the wrap, the
// time-out, each row before the move and each timetable row (from, to and the call), and the
// boss's Move, Draw and Defeat. Calls are compared as function pointers and reported by the
// names the table gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/timetable.h"

namespace plantable {

// A call and the name it is reported by.
struct Call {
  BossCall call;
  const char* name;
};
#define PLAN_CALL(fn) \
  ::plantable::Call { fn, #fn }

struct Row {
  int32_t from, to;
  Call call;
};
#define PLAN_ROW(from, to, fn) \
  ::plantable::Row { from, to, PLAN_CALL(fn) }

struct Plan {
  const char* name;  // "boss 5"
  float windowLow, windowHigh, gateHigh;
  int32_t wrapAt, wrapTo;
  float timeoutLow, timeoutHigh;
  std::vector<Row> beforeMove, timetable;
  Call move, draw, defeat;
};

template <typename T>
std::string Text(const T& value) {
  std::ostringstream out;
  out.precision(9);
  out << value;
  return out.str();
}

// The name of a call of the code: the table's name for it if the table knows it.
inline std::string NameOf(const Plan& table, BossCall call) {
  if (call == nullptr) return "none";
  for (const Call& known : {table.move, table.draw, table.defeat}) {
    if (known.call == call) return known.name;
  }
  for (const std::vector<Row>* rows : {&table.beforeMove, &table.timetable}) {
    for (const Row& row : *rows) {
      if (row.call.call == call) return row.call.name;
    }
  }
  return "a call the table does not name";
}

class Mismatches {
 public:
  template <typename T>
  void Check(const std::string& where, const T& code, const T& table) {
    if (code == table) return;
    lines_.push_back(where + ": code " + Text(code) + ", table " + Text(table));
  }
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // One failure listing every mismatch, or none.
  void Report(const std::string& what) const {
    if (lines_.empty()) return;
    std::string text = what + ": " + std::to_string(lines_.size()) +
                       " mismatch(es) with the table:";
    for (const std::string& line : lines_) text += "\n  " + line;
    ADD_FAILURE() << text;
  }

 private:
  std::vector<std::string> lines_;
};

inline void CompareCall(Mismatches& out, const Plan& table, const std::string& where, BossCall code,
                        const Call& expected) {
  if (code == expected.call) return;
  out.Add(where + ": code " + NameOf(table, code) + ", table " + expected.name);
}

// Lines up a list of the code (n entries) with its table (m entries): the entries that agree
// at the start and at the end are matched first, so that a dropped or doubled entry is
// reported alone and not as a shift of everything after it; the entries between are compared
// pairwise, and what is left over on one side is reported as extra or missing.
template <typename Same, typename Pair, typename Extra, typename Missing>
void Align(size_t n, size_t m, Same same, Pair pair, Extra extra, Missing missing) {
  size_t head = 0;
  while (head < n && head < m && same(head, head)) ++head;
  size_t tail = 0;
  while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;
  const size_t codeEnd = n - tail, tableEnd = m - tail;
  size_t i = head, j = head;
  for (; i < codeEnd && j < tableEnd; ++i, ++j) pair(i, j);
  for (; i < codeEnd; ++i) extra(i);
  for (; j < tableEnd; ++j) missing(j);
}

// Row by row; where the counts differ that is said, and the rows that align are compared.
inline void CompareRows(Mismatches& out, const Plan& table, const std::string& list,
                        std::span<const TimetableRow> code, const std::vector<Row>& rows) {
  const std::string prefix = std::string(table.name) + " " + list;
  if (code.size() != rows.size()) {
    out.Add(prefix + " has " + Text(code.size()) + " rows in the code, " + Text(rows.size()) +
            " in the table");
  }
  const auto label = [&](size_t i, int32_t from) {
    return prefix + " row " + Text(i + 1) + " (from " + Text(from) + ")";
  };
  const auto text = [](int32_t from, int32_t to, const std::string& call) {
    return Text(from) + " to " + Text(to) + " " + call;
  };
  Align(
      code.size(), rows.size(),
      [&](size_t i, size_t j) {
        return code[i].from == rows[j].from && code[i].to == rows[j].to &&
               code[i].call == rows[j].call.call;
      },
      [&](size_t i, size_t j) {
        const std::string row = label(j, rows[j].from);
        out.Check(row + " from", code[i].from, rows[j].from);
        out.Check(row + " to", code[i].to, rows[j].to);
        CompareCall(out, table, row + " call", code[i].call, rows[j].call);
      },
      [&](size_t i) {
        out.Add(label(i, code[i].from) + " of the code is not in the table: " +
                text(code[i].from, code[i].to, NameOf(table, code[i].call)));
      },
      [&](size_t j) {
        out.Add(label(j, rows[j].from) + " of the table is missing from the code: " +
                text(rows[j].from, rows[j].to, rows[j].call.name));
      });
}

inline Mismatches Compare(const BossPhasePlan& code, const Plan& table) {
  Mismatches out;
  const std::string name = table.name;
  out.Check(name + " window low", code.windowLow, table.windowLow);
  out.Check(name + " window high", code.windowHigh, table.windowHigh);
  out.Check(name + " gate", code.gateHigh, table.gateHigh);
  out.Check(name + " wrap at", code.wrapAt, table.wrapAt);
  out.Check(name + " wrap to", code.wrapTo, table.wrapTo);
  out.Check(name + " time-out low", code.timeoutLow, table.timeoutLow);
  out.Check(name + " time-out high", code.timeoutHigh, table.timeoutHigh);
  CompareRows(out, table, "before-move", code.beforeMove, table.beforeMove);
  CompareRows(out, table, "timetable", code.timetable, table.timetable);
  CompareCall(out, table, name + " move", code.move, table.move);
  CompareCall(out, table, name + " draw", code.draw, table.draw);
  CompareCall(out, table, name + " defeat", code.defeat, table.defeat);
  return out;
}

// The comparison of one plan with its table: every mismatch in one failure. A table without
// rows would pin nothing, so an empty one fails too.
inline void ExpectPlanMatches(const BossPhasePlan& code, const Plan& table) {
  EXPECT_FALSE(table.timetable.empty()) << table.name;
  Compare(code, table).Report(table.name);
}

}  // namespace plantable
