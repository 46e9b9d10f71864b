#pragma once

namespace quill {

/// A calendar date and time of day on the local clock, to the millisecond. A plain value: no time
/// zone, no arithmetic beyond what the game's texts need.
struct DateTime {
    int year = 1;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..DaysInMonth
    int hour = 0;   ///< 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// The local wall-clock time now.
    static DateTime Now();
    static bool IsLeapYear(int year);
    /// Days in `month` (1..12) of `year`; 0 for a month out of range.
    static int DaysInMonth(int year, int month);

    /// Every field within its range (years 1..9999).
    bool IsValid() const;
    /// Midnight of the same day.
    DateTime BeginOfDay() const { return {year, month, day, 0, 0, 0, 0}; }

    constexpr bool operator==(const DateTime&) const = default;
};

}  // namespace quill
