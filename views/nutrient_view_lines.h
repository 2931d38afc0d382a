// The lists of the eight single-nutrient views: short tables of fixed-pitch
// lines, each a label followed by figures right-aligned in columns, built one
// value at a time by LineBuilder::formatLine.
//
// A line is built from a label: each value is formatted by the builder's
// picture mode, then put after `gap` blanks and `pad` blanks, where
// formatLine raises `pad` by one for each of 10000, 1000, 100 and 10 that the
// value lies below, so that with `pad` 0 a whole number below 10000 ends up
// right-aligned in 5 characters. A value may instead keep the `pad` the
// previous value left (it then lines up under a wider column).
//
// Units: sodium, potassium, calcium, magnesium, vitamin B6, vitamin C and
// omega-3 in mg a day; folic acid, selenium and lycopene in mcg a day; lutein
// in mg a day; vitamin E and beta-carotene in IU a day; weight in pounds,
// height in inches; weight change in pounds a week. Texts are plain ASCII.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/body_size.h"
#include "records/food_record.h"
#include "records/user_record.h"
#include "views/view_output.h"

namespace quorvel {

struct Session;

// The next value of a line: a number, a single-precision number (a record
// member or a sum with one, formatted from its 7-digit form), or a text.
class LineValue {
 public:
  LineValue() = default;  // an empty text
  LineValue(double number) : kind_(Kind::Number), number_(number) {}
  LineValue(float number) : kind_(Kind::Single), number_(number) {}
  LineValue(int number) : kind_(Kind::Number), number_(number) {}
  LineValue(std::string text) : text_(std::move(text)) {}
  LineValue(const char* text) : text_(text) {}

  bool isText() const { return kind_ == Kind::Text; }
  bool isSingle() const { return kind_ == Kind::Single; }
  double number() const { return number_; }
  const std::string& text() const { return text_; }

 private:
  enum class Kind : uint8_t { Text, Number, Single };
  Kind kind_ = Kind::Text;
  double number_ = 0;
  std::string text_;
};

// Picture modes of LineBuilder::formatMode.
inline constexpr uint8_t kWholeMode = 1;       // "#####0"
inline constexpr uint8_t kOneDecimalMode = 2;  // "###0.0"
inline constexpr uint8_t kTwoDecimalMode = 3;  // "##0.0#"

// The line being built. Each view's list owns one; nothing carries over
// from one list to the next.
struct LineBuilder {
  std::string text;
  LineValue value;
  int pad = 0;
  int gap = 0;
  uint8_t formatMode = 0;  // kWholeMode, kOneDecimalMode, kTwoDecimalMode; else no picture

  // Formats `value` by formatMode (a text that reads as a number is
  // formatted as that number, any other text stays as it is; a number
  // without a picture is written in its plain shortest form), raises `pad`
  // by the size of the number the value begins with, and appends `gap`
  // blanks, `pad` blanks and the value to `text`. `value` keeps the text appended.
  void formatLine();
};

// What the views show, gathered from the session: the day totals of the
// diet entered, the person's supplements, height and weight, the daily
// needs, the diet's calories, sugar and weight change, and the engine's
// antioxidant index of the last forecast.
struct NutrientViewInputs {
  FoodRecord diet;    // DietTotals
  UserRecord person;  // CurrentUser: the supplements, weightLb, heightIn
  BodySize needs;
  int16_t dietCalories = 0;
  int16_t averageCalories = 0;
  float weeklyWeightChange = 0;  // lb a week
  int16_t dietSugarTsp = 0;      // teaspoons a day
  double antioxidantIndex = 0;   // 0 to 100
};

NutrientViewInputs nutrientViewInputs(const Session& session);

// Weight in pounds over the height in inches squared, times 703; 0 when the
// height or the weight is missing (a value below 0 counts as 0).
double bodyMassIndex(double weightLb, double heightIn);

// The lists, one per view: the lines exactly as listed, and each number
// shown under its name. Each view's preparation of the same name fills its
// list from these.
ViewOutput calc3(const NutrientViewInputs& in);     // sodium and potassium
ViewOutput calccalc(const NutrientViewInputs& in);  // calcium and magnesium
ViewOutput calc4(const NutrientViewInputs& in);     // folic acid and vitamin B6
ViewOutput calc5(const NutrientViewInputs& in);     // glycemic load and sugar
ViewOutput calc6(const NutrientViewInputs& in);     // omega-3 fats
ViewOutput calc8(const NutrientViewInputs& in);     // lycopene and lutein
ViewOutput calcant(const NutrientViewInputs& in);   // the four antioxidants
ViewOutput calc11(const NutrientViewInputs& in);    // body weight and the diet's weight change

}  // namespace quorvel
