#include "records/date_serial.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace quorvel {

namespace {

// Days from 1 January 1970 to 30 December 1899 (day 0 of the serials).
constexpr long long kSerialEpochDays = -25569;
// Serials are clamped to about +-2.7 million years so the calendar arithmetic stays in range.
constexpr double kSerialLimit = 1e9;

long long floorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool isLeapYear(long long year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(long long year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1 January 1970 of a proleptic Gregorian date whose month is 1..12; the day may lie
// outside the month. Eras of 400 years, counted from 1 March so that leap days fall last.
long long daysFromCivil(long long year, int month, long long day) {
  year -= month <= 2;
  const long long era = floorDiv(year, 400);
  const long long yearOfEra = year - era * 400;
  const long long monthFromMarch = (month + 9) % 12;
  const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(long long days) {
  days += 719468;
  const long long era = floorDiv(days, 146097);
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const long long year = yearOfEra + era * 400 + (month <= 2);
  return {static_cast<int>(year), month, day};
}

// Reads the run of decimal digits at text[pos], advancing pos past it; nullopt when there are
// fewer than minDigits or more than maxDigits.
std::optional<int> readNumber(std::string_view text, size_t& pos, size_t minDigits,
                              size_t maxDigits) {
  int value = 0;
  size_t count = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++count) {
    value = value * 10 + (text[pos] - '0');
  }
  if (count < minDigits || count > maxDigits) return std::nullopt;
  return value;
}

bool readSlash(std::string_view text, size_t& pos) {
  if (pos >= text.size() || text[pos] != '/') return false;
  ++pos;
  return true;
}

std::string_view trimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

double dateSerial(int year, int month, int day) {
  const long long months = static_cast<long long>(year) * 12 + (month - 1);
  const long long y = floorDiv(months, 12);
  const int m = static_cast<int>(months - y * 12) + 1;
  return static_cast<double>(daysFromCivil(y, m, day) - kSerialEpochDays);
}

double dateTimeSerial(int year, int month, int day, int hour, int minute, int second) {
  const double seconds = hour * 3600.0 + minute * 60.0 + second;
  return dateSerial(year, month, day) + seconds / 86400.0;
}

CivilDate civilFromSerial(double serial) {
  if (!std::isfinite(serial)) serial = 0;
  const double day = std::floor(std::clamp(serial, -kSerialLimit, kSerialLimit));
  return civilFromDays(static_cast<long long>(day) + kSerialEpochDays);
}

double todaySerial() {
  return std::floor(nowSerial());
}

double nowSerial() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return dateTimeSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

std::string shortDate(double serial) {
  const CivilDate date = civilFromSerial(serial);
  return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
         std::to_string(date.year);
}

std::optional<double> parseShortDate(std::string_view text) {
  text = trimBlanks(text);
  size_t pos = 0;
  const auto month = readNumber(text, pos, 1, 2);
  if (!month || !readSlash(text, pos)) return std::nullopt;
  const auto day = readNumber(text, pos, 1, 2);
  if (!day || !readSlash(text, pos)) return std::nullopt;
  const auto year = readNumber(text, pos, 4, 4);
  if (!year || pos != text.size()) return std::nullopt;
  if (*year < 1900 || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
  return dateSerial(*year, *month, *day);
}

int yearsBetween(double fromSerial, double toSerial) {
  const double from = std::floor(fromSerial);
  const double to = std::floor(toSerial);
  if (to < from) return -yearsBetween(to, from);
  int years = civilFromSerial(to).year - civilFromSerial(from).year;
  if (addYears(from, years) > to) --years;
  return years;
}

double addYears(double serial, int years) {
  if (!std::isfinite(serial)) return serial;
  const CivilDate date = civilFromSerial(serial);
  const long long year = static_cast<long long>(date.year) + years;
  const int day = std::min(date.day, daysInMonth(year, date.month));
  const double days = static_cast<double>(daysFromCivil(year, date.month, day) - kSerialEpochDays);
  return days + (serial - std::floor(serial));
}

}  // namespace quorvel
