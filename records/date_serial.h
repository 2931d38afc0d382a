// Date serials: a double counting days from 30 December 1899 at midnight, the fraction being
// the time of day (0.5 is noon). Serial 2 is 1 January 1900, 61 is 1 March 1900 and 45292 is
// 1 January 2024. The arithmetic is plain civil-calendar arithmetic in the proleptic Gregorian
// calendar (1900 is not a leap year); there are no time zones or daylight-saving shifts. Before
// day 0 the serial stays linear: -1.25 is 6 p.m. on 28 December 1899.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

struct CivilDate {
  int year;
  int month;  // 1..12
  int day;    // 1..31
};

// Months outside 1..12 and days outside the month carry into the neighbouring months and years
// (month 13 of 2023 is January 2024, day 0 the last day of the month before).
double dateSerial(int year, int month, int day);
double dateTimeSerial(int year, int month, int day, int hour, int minute, int second);

// The date of the day holding the serial (its floor). NaN and infinities give day 0.
CivilDate civilFromSerial(double serial);

// The local wall-clock date and time now.
double nowSerial();
// Today's date, without the time of day.
double todaySerial();

// "M/D/YYYY" without leading zeros, e.g. "3/7/2024".
std::string shortDate(double serial);

// A typed short date: M/D/YYYY with a month and day of one or two digits and a year of four
// digits from 1900 to 9999, naming a real calendar day, with optional blanks around it. Any
// other text gives nullopt.
std::optional<double> parseShortDate(std::string_view text);

// Whole years elapsed from one day to another, counted like birthdays: a date of 29 February
// completes its years on 28 February in non-leap years (consistent with addYears). Negative when
// toSerial is before fromSerial. Times of day are ignored.
int yearsBetween(double fromSerial, double toSerial);

// The same day and time of day `years` years later (earlier when negative); 29 February becomes
// 28 February in a non-leap year.
double addYears(double serial, int years);

}  // namespace quorvel
