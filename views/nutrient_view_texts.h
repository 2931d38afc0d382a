// The fixed texts of the single-nutrient views: what each nutrient does,
// where it comes from, the public guidance behind its target, and how to read
// the view's table and use its buttons. Plain ASCII, one paragraph a text.
#pragma once

#include <span>
#include <string_view>

namespace quorvel {

// Each view's texts, two or three, in the order the view shows them.
std::span<const std::string_view> potassiumSodiumTexts();   // sodium; potassium; the chart
std::span<const std::string_view> calciumMagnesiumTexts();  // calcium; magnesium; the chart
std::span<const std::string_view> folicAcidTexts();         // folic acid; vitamin B6; the chart
std::span<const std::string_view> glycemicTexts();          // glycemic load; sugar; the chart
std::span<const std::string_view> omega3Texts();            // omega-3 fats; DHA+EPA; the chart
std::span<const std::string_view> lycopeneLuteinTexts();    // lycopene; lutein; the chart
// The four antioxidants and the index; supplements of vitamins E and C and selenium.
std::span<const std::string_view> antioxidantTexts();
// Diet and weight; reading the chart and the weight-change estimate.
std::span<const std::string_view> dietWeightTexts();

}  // namespace quorvel
