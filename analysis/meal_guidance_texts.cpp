/*
 * Holds the three guidance texts of the meal screens (fats, vitamins, minerals) and turns any such
 * text into lines for printing. Each text is one string whose paragraphs are separated by "\n". A
 * blank paragraph between two "\n" becomes an empty printed line. `guidancePrintLines` splits a
 * text at each "\n" and hands every non-blank paragraph to `wrapParagraph`, which fills lines
 * greedily up to a width. Words are never split.
 */
#include "analysis/meal_guidance_texts.h"

namespace quorvel {

namespace {

// Fats guidance, returned by `fatsGuidanceText` and passed to the fats screen. Each paragraph is a
// single line with no "\n" inside, and "\n\n" between paragraphs prints as one empty line. Its
// figures are wording only; nothing in this file reads them.
constexpr std::string_view kFats =
    "The list shows each meal's calories, the shares of those calories that come from fat, "
    "carbohydrate and protein, and the meal's cholesterol (mg) and fiber (grams); the Total Diet "
    "row is the whole day. The shares are scaled so that fat, carbohydrate and protein add up to "
    "100 percent for the day (fat counts 9 calories a gram, carbohydrate 4.1 and protein 4). "
    "Below the list are the day's grams of each kind of fat, of carbohydrate and of protein, the "
    "saturated, monounsaturated and polyunsaturated fats as percents of the day's calories, and "
    "the diet's glycemic load and average glycemic index. The Possible Problems line flags a "
    "figure that misses its target as HIGH or LOW, and one well past it as VHIGH or VLOW.\n"
    "\n"
    "CALORIES AND WEIGHT. The day's calories are compared with the average calories for a person "
    "of your height, weight, exercise and age: HIGH means more than that average, VHIGH more than "
    "25 percent above it. Calories eaten beyond what the body burns are stored as weight. Quorvel "
    "reckons that about 2,500 surplus calories from carbohydrate, or about 4,500 surplus calories "
    "from fat and protein, add a pound of body weight (the round figure often quoted for a pound "
    "of body fat is 3,500 calories). So 250 extra calories of carbohydrate a day could add about "
    "a pound in ten days, and cutting the same amount could take a pound off. These are rough "
    "guides: the body adapts as its weight changes, and the National Institutes of Health's Body "
    "Weight Planner shows that a lasting change of diet takes months to reach its full effect.\n"
    "\n"
    "TOTAL FAT. The National Academies' Dietary Reference Intakes give adults an acceptable range "
    "of 20 to 35 percent of calories from fat (45 to 65 percent from carbohydrate and 10 to 35 "
    "percent from protein), and the Dietary Guidelines for Americans use the same ranges. This "
    "screen flags a day above 30 percent of calories from fat as HIGH and above 37.5 percent as "
    "VHIGH. The kind of fat matters more than the total, but fat carries more than twice the "
    "calories of carbohydrate or protein, gram for gram.\n"
    "\n"
    "SATURATED AND UNSATURATED FATS. Saturated fat, in fatty meats, butter, cheese, whole milk, "
    "cream, and coconut and palm oils, raises LDL (\"bad\") cholesterol. The Dietary Guidelines "
    "for Americans advise less than 10 percent of calories from saturated fat, and the American "
    "Heart Association advises about 5 to 6 percent for people who need to lower their LDL "
    "cholesterol; Quorvel's target is 7.5 percent of calories or less. Replacing saturated fat "
    "with unsaturated fat, above all polyunsaturated fat (soybean, corn and sunflower oils, "
    "walnuts, seeds and fish), lowers LDL cholesterol and, as the American Heart Association's "
    "2017 advisory on dietary fats concluded, the risk of heart disease; Quorvel's target for "
    "polyunsaturated fat is 9 percent of calories or more. Monounsaturated fat (olive and canola "
    "oils, most nuts, avocados) is also a good replacement for saturated fat. Trans fat (Tranf, "
    "in grams) raises LDL and lowers HDL cholesterol: keep it as low as possible. The U.S. Food "
    "and Drug Administration has removed partially hydrogenated oils, the main source of "
    "artificial trans fat, from the food supply; small amounts still occur naturally in meat and "
    "dairy foods.\n"
    "\n"
    "OMEGA-3 FATS. The long-chain omega-3 fats EPA and DHA come mainly from fatty fish such as "
    "salmon, sardines, herring, mackerel and trout; alpha-linolenic acid, the omega-3 fat of "
    "plants, comes from flaxseed, chia seeds, walnuts, and canola and soybean oils. The American "
    "Heart Association recommends eating fish, particularly fatty fish, at least twice a week. "
    "The Dietary Reference Intakes set an adequate intake of alpha-linolenic acid of 1.6 grams a "
    "day for men and 1.1 grams for women. Fish oil supplements in high doses can add to the "
    "effect of blood-thinning medicines: ask your doctor before taking them in large amounts.\n"
    "\n"
    "DIET CHOLESTEROL. Cholesterol in food comes only from animal foods: egg yolks, organ meats, "
    "shellfish, meat and full-fat dairy foods. For most people it raises blood cholesterol less "
    "than saturated fat does. The Dietary Guidelines for Americans no longer set a number; they "
    "advise eating as little dietary cholesterol as possible within a healthy eating pattern. "
    "Earlier guidelines advised less than 300 mg a day, and less than 200 mg for people at risk "
    "of heart disease. Quorvel's limit is scaled to your body size (about 150 mg a day for a "
    "person of average size): HIGH means above it, VHIGH more than 40 mg above it.\n"
    "\n"
    "FIBER. Fiber, from whole grains, beans, peas and lentils, vegetables, fruits, nuts and "
    "seeds, helps to control blood cholesterol and blood sugar, keeps the bowels regular and "
    "helps you feel full on fewer calories. The Dietary Reference Intakes set an adequate intake "
    "of 14 grams per 1,000 calories: about 38 grams a day for men and 25 grams for women up to "
    "age 50, and 30 and 21 grams after 50. The Dietary Guidelines for Americans report that more "
    "than 90 percent of women and 97 percent of men eat less than that. Quorvel's target is "
    "scaled to your body size (about 25 grams a day for a person of average size): LOW means "
    "below it, VLOW more than 10 grams below. Add fiber gradually, and drink enough fluids.\n"
    "\n"
    "GLYCEMIC LOAD AND INDEX. The glycemic index ranks a carbohydrate food by how much it raises "
    "blood sugar compared with pure glucose, which is 100; an index of 55 or less is usually "
    "called low and 70 or more high. A food's glycemic load is its index times the grams of "
    "carbohydrate (less fiber) it supplies, divided by 100, so it reflects both the kind and the "
    "amount of carbohydrate. The screen shows the diet's glycemic load for the day and its "
    "average glycemic index, the load per 100 grams of carbohydrate less fiber; the index is "
    "left blank when the diet has no carbohydrate beyond its fiber. Whole grains, beans, "
    "vegetables and most fruits bring both down; refined starches, sweets and sugared drinks "
    "raise them.";

// Vitamin guidance, returned by `vitaminGuidanceText`; same layout of paragraphs split by "\n\n".
constexpr std::string_view kVitamins =
    "The rows show the vitamins in your diet, the supplements you entered on the check screen, "
    "and the two together. Beta-carotene, vitamin C and folic acid from the diet are rounded to "
    "the nearest ten. The Approx RDA Values row gives the older Recommended Dietary Allowances "
    "for comparison; the For Best Health row gives Quorvel's targets, scaled to your body size. "
    "The Possible Problems line flags a vitamin LOW when your total is below its target (for "
    "folic acid, more than 10 mcg below) and VLOW when it is below 60 percent of the target.\n"
    "\n"
    "WHY MORE THAN THE RDA? A Recommended Dietary Allowance is the daily amount that meets the "
    "needs of nearly all (97 to 98 percent of) healthy people; it is set to prevent deficiency. "
    "The National Academies revised the allowances between 1997 and 2001 as the Dietary "
    "Reference Intakes: for adults, vitamin C 90 mg for men and 75 mg for women (35 mg more for "
    "smokers), vitamin E 15 mg (22 IU of natural or 33 IU of synthetic vitamin E), vitamin B6 "
    "1.3 to 1.7 mg, vitamin B12 2.4 mcg and folate 400 mcg. Studies of large groups of people "
    "have linked higher intakes of some vitamins, mostly from food, with less heart disease, "
    "cancer and eye disease, and Quorvel's targets for best health are set above the RDA for "
    "that reason. Trials of supplements have been less encouraging: many found no benefit and a "
    "few found harm, as noted below, and the U.S. Preventive Services Task Force (2022) "
    "recommends against taking beta-carotene or vitamin E supplements to prevent heart disease "
    "or cancer. Food is the safest way to reach the targets, and any supplement should stay "
    "below the Tolerable Upper Intake Level set by the National Academies.\n"
    "\n"
    "BETA-CAROTENE AND VITAMIN A. Beta-carotene is the orange pigment of carrots, sweet potatoes, "
    "pumpkin, cantaloupe and apricots, and is plentiful in dark green leafy vegetables such as "
    "spinach and kale. The body turns it into vitamin A only as it needs it, so beta-carotene "
    "from food cannot cause vitamin A poisoning. Preformed vitamin A (retinol, in liver, fish "
    "liver oils, fortified milk and many supplements) is different: its upper limit for adults "
    "is 3,000 mcg (10,000 IU) a day, and too much can harm the liver and bones and cause birth "
    "defects. In two large trials, ATBC and CARET, beta-carotene supplements of 20 to 30 mg a "
    "day increased lung cancer in smokers and in workers exposed to asbestos: smokers and former "
    "smokers should not take them.\n"
    "\n"
    "VITAMIN C. Vitamin C comes from citrus fruits, strawberries, kiwi fruit, sweet peppers, "
    "broccoli, tomatoes and potatoes. It is an antioxidant, it is needed to make the collagen of "
    "skin, blood vessels and healing wounds, and it helps the body absorb the iron of plant "
    "foods. Blood levels come close to their highest at about 200 mg a day, and the body passes "
    "out much of any excess. The upper limit is 2,000 mg a day: above it diarrhea is common, and "
    "large doses may add to the risk of kidney stones in people prone to them.\n"
    "\n"
    "VITAMIN E. Vitamin E is a fat-soluble antioxidant found in vegetable oils (wheat germ, "
    "sunflower, safflower), nuts such as almonds and hazelnuts, sunflower seeds and green "
    "vegetables; it is hard to get much more than the RDA from food alone. Trials have not shown "
    "that vitamin E supplements prevent heart disease or cancer. In the SELECT trial, 400 IU a "
    "day of synthetic vitamin E slightly raised the risk of prostate cancer, and high doses can "
    "add to bleeding in people who take blood-thinning medicines. The upper limit is 1,000 mg a "
    "day (1,500 IU of natural or 1,100 IU of synthetic vitamin E).\n"
    "\n"
    "THE FOUR ANTIOXIDANTS TOGETHER. Vitamins C and E, beta-carotene and the mineral selenium "
    "each help protect cells from damage by oxidation, and they work together: vitamin C, for "
    "one, restores vitamin E after it has done its work. Quorvel combines the four into one "
    "antioxidant load of your diet and supplements. Each counts only up to a cap (vitamin E 200 "
    "IU, beta-carotene 12,000 IU, vitamin C 500 mg, selenium 150 mcg a day) and by the square "
    "root of its amount, so amounts beyond the caps add nothing, and each further amount adds "
    "less than the one before.\n"
    "\n"
    "FOLIC ACID, VITAMIN B6 AND VITAMIN B12. Folate (folic acid is its form in supplements and "
    "fortified foods) is needed to make new cells. It comes from leafy green vegetables, beans, "
    "peas and lentils, citrus fruits and fortified grain products. Enough folic acid before and "
    "early in pregnancy greatly lowers the risk of neural tube defects such as spina bifida; the "
    "U.S. Preventive Services Task Force recommends that everyone who could become pregnant take "
    "400 to 800 mcg of folic acid a day. Folate, vitamin B6 and vitamin B12 together keep down "
    "the blood level of homocysteine, which is linked with heart disease and stroke, although "
    "trials of these vitamins have not shown fewer heart attacks. Vitamin B12 comes only from "
    "animal foods and fortified foods. Many people over 50 absorb the B12 of food poorly, so the "
    "National Academies advise them to get most of theirs from fortified foods or supplements, "
    "and vegans need a reliable source. Large amounts of folic acid can hide the anemia of B12 "
    "deficiency while its nerve damage goes on, so the upper limit of folic acid from "
    "supplements and fortified foods is 1,000 mcg a day. The upper limit of vitamin B6 is 100 mg "
    "a day; more, taken for long, can damage nerves.";

// Mineral guidance, returned by `mineralGuidanceText`; same layout as the other two.
constexpr std::string_view kMinerals =
    "The rows show the minerals in your diet, the supplements you entered on the check screen "
    "(sodium is not taken as a supplement), and the two together, in milligrams except selenium, "
    "in micrograms. The RDA Values row gives older reference values for comparison; the For Best "
    "Health row gives Quorvel's targets. The Possible Problems line flags sodium HIGH above its "
    "limit and VHIGH more than 1,000 mg above it; the other minerals are LOW or VLOW when the "
    "total falls short of the target by more than a margin allowed for each.\n"
    "\n"
    "The targets quoted are for an average person, scaled by Quorvel to your body size. They are "
    "not meant for children, for pregnancy or breast-feeding, or for people with kidney disease "
    "or taking medicines that change mineral needs. Food is the best source of minerals; ask "
    "your doctor or a registered dietitian before taking large amounts of any mineral, and keep "
    "supplements below the Tolerable Upper Intake Levels set by the National Academies.\n"
    "\n"
    "SODIUM. Most sodium comes from salt, and more than 70 percent of it from packaged, prepared "
    "and restaurant foods rather than the salt shaker. Too much raises blood pressure, and with "
    "it the risk of stroke, heart disease and kidney disease. The Dietary Guidelines for "
    "Americans advise less than 2,300 mg a day (about a teaspoon of salt) for everyone 14 and "
    "older, and the American Heart Association advises an ideal limit of 1,500 mg for most "
    "adults; the average American eats about 3,400 mg. Quorvel's limit is about 1,800 mg a day "
    "for a person of average size. Read food labels, choose foods lower in sodium, and season "
    "with herbs, spices and lemon instead of salt.\n"
    "\n"
    "POTASSIUM. Potassium, from fruits and vegetables (bananas, potatoes, beans, tomatoes, "
    "oranges, leafy greens), milk and yogurt, offsets part of the effect of sodium on blood "
    "pressure; the DASH eating plan, rich in potassium, lowers blood pressure. The National "
    "Academies (2019) set adequate intakes of 3,400 mg a day for men and 2,600 mg for women, and "
    "most Americans eat less. Quorvel's target is about 3,500 mg for a person of average size. "
    "People with kidney disease, or taking medicines such as ACE inhibitors, angiotensin "
    "receptor blockers or potassium-sparing diuretics, can build up too much potassium and "
    "should take potassium supplements only on a doctor's advice.\n"
    "\n"
    "CALCIUM. Calcium builds and keeps bones and teeth, and muscles, nerves and blood clotting "
    "need it. It comes from milk, yogurt and cheese, fortified soy drinks and juices, canned fish "
    "with soft bones, tofu made with calcium, and greens such as kale and bok choy. The RDA is "
    "1,000 mg a day for adults up to 50 and men up to 70, and 1,200 mg for women over 50 and "
    "everyone over 70; vitamin D, 600 IU a day (800 IU after 70), is needed to absorb it. The "
    "body absorbs calcium best 500 mg or less at a time, so larger supplement amounts are best "
    "split over the day. The upper limit is 2,500 mg a day up to age 50 and 2,000 mg after: too "
    "much can cause kidney stones.\n"
    "\n"
    "MAGNESIUM. Magnesium takes part in hundreds of the body's chemical reactions and helps to "
    "keep heart rhythm, blood pressure, blood sugar and bones healthy. Good sources are nuts and "
    "seeds, whole grains, beans and leafy green vegetables. The RDA is 400 to 420 mg a day for "
    "men and 310 to 320 mg for women. Magnesium from food is safe, but the upper limit from "
    "supplements is 350 mg a day: more often causes diarrhea, and people with kidney disease "
    "should take supplements only on a doctor's advice.\n"
    "\n"
    "ZINC. Zinc is needed for immunity, wound healing, taste and smell, and the growth of cells. "
    "It comes from oysters (by far the richest source), red meat, poultry, crab and lobster, "
    "beans, nuts, whole grains and fortified cereals; the body absorbs it less well from plant "
    "foods. The RDA is 11 mg a day for men and 8 mg for women, and the upper limit is 40 mg: "
    "large amounts taken for long cause a lack of copper. Higher doses, with copper, are part of "
    "the AREDS formula for age-related macular degeneration, taken under a doctor's care.\n"
    "\n"
    "SELENIUM. Selenium is part of enzymes that protect cells from oxidation, and the thyroid "
    "gland needs it. It comes from seafood, meat, poultry, eggs, grains and Brazil nuts; a single "
    "Brazil nut can hold more than a day's need. The RDA is 55 mcg a day for adults and the upper "
    "limit 400 mcg. In the SELECT trial, 200 mcg a day did not prevent prostate cancer, and some "
    "studies have linked high selenium intakes with type 2 diabetes: more is not better.";

// One paragraph (no line breaks) wrapped at word breaks.
void wrapParagraph(std::string_view paragraph, std::size_t width, std::vector<std::string>& out) {
  // Words accumulate here until the next word would pass `width`.
  std::string line;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    // Runs of spaces between words, and leading spaces, are skipped. A paragraph with only
    // trailing spaces left ends the loop.
    const std::size_t start = paragraph.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    // A full line is pushed only when it is non-empty, so a word longer than `width` gets a line
    // of its own, unbroken. With a width of 0, every word gets its own line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    // Example at width 10 with "aa bbb cccc dd": "aa bbb" is 6 long, and adding "cccc" would make
    // 11, so "aa bbb" is pushed. "cccc dd" is 7 and is pushed at the end.
    line += word;
    at = end;
  }
  // The last partial line is kept; an all-space paragraph pushes nothing.
  if (!line.empty()) out.push_back(line);
}

}  // namespace

std::string_view fatsGuidanceText() {
  return kFats;
}

std::string_view vitaminGuidanceText() {
  return kVitamins;
}

std::string_view mineralGuidanceText() {
  return kMinerals;
}

// Returns one line per wrapped line, and one empty line per blank paragraph, in text order.
std::vector<std::string> guidancePrintLines(std::string_view text, std::size_t width) {
  std::vector<std::string> out;
  std::size_t at = 0;
  // `<=` lets a final paragraph that ends exactly at the text's end be handled. So an empty text
  // gives one empty line, and a text ending in "\n" gives a trailing empty line.
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view paragraph = text.substr(at, end - at);
    // A paragraph of nothing but spaces counts as blank and gives one empty line instead of none.
    if (paragraph.find_first_not_of(' ') == std::string_view::npos) {
      out.emplace_back();
    } else {
      wrapParagraph(paragraph, width, out);
    }
    // Steps past the "\n". When `end` is the text's size, `at` goes beyond it and the loop stops.
    // For "A\n\nB", the paragraphs are "A", "" and "B".
    at = end + 1;
  }
  return out;
}

}  // namespace quorvel
