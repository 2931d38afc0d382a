#include "records/date_serial.h"

#include <cmath>
#include <ctime>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(DateSerialTest, CalendarDaysAndSerialsAgree) {
  const struct {
    double serial;
    int year, month, day;
    const char* text;
  } cases[] = {
      {0, 1899, 12, 30, "12/30/1899"},       {1, 1899, 12, 31, "12/31/1899"},
      {2, 1900, 1, 1, "1/1/1900"},           {60, 1900, 2, 28, "2/28/1900"},
      {61, 1900, 3, 1, "3/1/1900"},          {36585, 2000, 2, 29, "2/29/2000"},
      {45292, 2024, 1, 1, "1/1/2024"},       {45351, 2024, 2, 29, "2/29/2024"},
      {2958465, 9999, 12, 31, "12/31/9999"}, {-1, 1899, 12, 29, "12/29/1899"},
      {-693593, 1, 1, 1, "1/1/1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(dateSerial(c.year, c.month, c.day), c.serial);
    const CivilDate date = civilFromSerial(c.serial);
    EXPECT_EQ(date.year, c.year);
    EXPECT_EQ(date.month, c.month);
    EXPECT_EQ(date.day, c.day);
    EXPECT_EQ(shortDate(c.serial), c.text);
    EXPECT_EQ(shortDate(c.serial + 0.99), c.text);  // the time of day keeps the date
  }
}

TEST(DateSerialTest, TimeOfDayIsTheFraction) {
  EXPECT_EQ(dateTimeSerial(1899, 12, 30, 12, 0, 0), 0.5);
  EXPECT_EQ(dateTimeSerial(2024, 1, 1, 6, 0, 0), 45292.25);
  EXPECT_DOUBLE_EQ(dateTimeSerial(2024, 1, 1, 23, 59, 59), 45292 + 86399.0 / 86400);
  EXPECT_EQ(shortDate(-0.25), "12/29/1899");  // the day is the floor, also before day 0
}

TEST(DateSerialTest, OutOfRangeMonthsAndDaysCarry) {
  EXPECT_EQ(dateSerial(2023, 13, 1), dateSerial(2024, 1, 1));
  EXPECT_EQ(dateSerial(2024, 0, 1), dateSerial(2023, 12, 1));
  EXPECT_EQ(dateSerial(2024, -11, 1), dateSerial(2023, 1, 1));
  EXPECT_EQ(dateSerial(2024, 3, 0), dateSerial(2024, 2, 29));
  EXPECT_EQ(dateSerial(2023, 2, 29), dateSerial(2023, 3, 1));
}

TEST(DateSerialTest, NonFiniteSerialsGiveDayZero) {
  EXPECT_EQ(shortDate(std::nan("")), "12/30/1899");
  EXPECT_EQ(shortDate(HUGE_VAL), "12/30/1899");
}

TEST(DateSerialTest, ParseShortDateAcceptsRealDays) {
  const struct {
    const char* text;
    double serial;
  } cases[] = {
      {"1/1/2024", 45292},     {" 2/29/2024 ", 45351}, {"02/09/2024", dateSerial(2024, 2, 9)},
      {"12/31/9999", 2958465}, {"1/1/1900", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseShortDate(c.text), c.serial);
  }
}

TEST(DateSerialTest, ParseShortDateRefusesEverythingElse) {
  const char* const refused[] = {
      "13/1/2024",  "0/1/2024",  "1/0/2024",  "2/30/2024",  "2/29/2023",  "2/29/1900", "4/31/2024",
      "12/31/1899", "1/1/24",    "1/1/20245", "001/1/2024", "1-1-2024",   "",          "   ",
      "1/1/2024x",  "1/1/ 2024", "+1/1/2024", "1//2024",    "\t1/1/2024", "1/1/2024/", "1 /1/2024",
  };
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseShortDate(text).has_value());
  }
}

TEST(DateSerialTest, YearsBetweenCountsBirthdays) {
  const double born = dateSerial(1970, 3, 15);
  const double leapBorn = dateSerial(2000, 2, 29);
  const struct {
    double from, to;
    int years;
  } cases[] = {
      {born, dateSerial(2020, 3, 14), 49},
      {born, dateSerial(2020, 3, 15), 50},
      {born, born, 0},
      {born, born - 1, 0},  // whole years only, also backwards
      {born, dateSerial(1969, 3, 15), -1},
      {dateSerial(2020, 3, 15), born, -50},
      {leapBorn, dateSerial(2001, 2, 27), 0},
      {leapBorn, dateSerial(2001, 2, 28), 1},  // same day as addYears(leapBorn, 1)
      {leapBorn, dateSerial(2004, 2, 28), 3},
      {leapBorn, dateSerial(2004, 2, 29), 4},
      {45292.9, 45658.1, 1},  // times of day do not count
      {dateSerial(1850, 6, 1), dateSerial(1900, 6, 1), 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_EQ(yearsBetween(c.from, c.to), c.years);
  }
}

TEST(DateSerialTest, AddYearsKeepsDayAndTime) {
  const double leapDay = dateSerial(2024, 2, 29);
  EXPECT_EQ(addYears(leapDay, 1), dateSerial(2025, 2, 28));
  EXPECT_EQ(addYears(leapDay, 4), dateSerial(2028, 2, 29));
  EXPECT_EQ(addYears(leapDay, -1), dateSerial(2023, 2, 28));
  EXPECT_EQ(addYears(leapDay, -124), dateSerial(1900, 2, 28));
  EXPECT_EQ(addYears(45292.25, 1), 45658.25);
  EXPECT_EQ(addYears(-0.75, 1), dateSerial(1900, 12, 29) + 0.25);
}

TEST(DateSerialTest, NowIsTheLocalDate) {
  // The local date is within a day of the UTC date whatever the time zone.
  const double utcDays = static_cast<double>(std::time(nullptr) / 86400 + 25569);
  EXPECT_NEAR(std::floor(nowSerial()), utcDays, 1.0);
}

}  // namespace
}  // namespace quorvel
