/*
 * Holds the fixed explanatory paragraphs of the eight single-nutrient views and hands each view
 * its set as a read-only span. Each set is a constexpr array of string views over string literals
 * in an unnamed namespace. The paragraphs therefore live in static storage for the whole run and
 * are reachable only through the accessors at the end. A view calls its accessor, reads size() to
 * learn whether it has two or three paragraphs, and shows them in array order. The accessors hold
 * no state, so they may be called any number of times and in any order.
 */
#include "views/nutrient_view_texts.h"

#include <array>

namespace quorvel {

namespace {

// Sodium first, potassium second, the chart guide third, the order the header promises. Each
// element is one paragraph: the compiler joins the adjacent literals into a single string, so only
// the commas separate paragraphs. A missing comma would merge two paragraphs into one. Because the
// array size is fixed at 3, the last element would then be left an empty view with no compile
// error. An extra element, by contrast, fails to compile.
constexpr std::array<std::string_view, 3> kPotassiumSodium = {
    "SODIUM. Most of the sodium we eat comes from salt, and more than 70 percent of it from "
    "packaged, prepared and restaurant foods rather than from the salt shaker. Too much raises "
    "blood pressure, and with it the risk of stroke, heart disease and kidney disease. The "
    "Dietary Guidelines for Americans advise less than 2,300 mg of sodium a day (about one "
    "teaspoon of salt) for everyone 14 and older; the American Heart Association names 1,500 mg "
    "as an ideal limit for most adults, and the World Health Organization advises less than "
    "2,000 mg. The average American eats about 3,400 mg. Quorvel's limit is about 1,800 mg a day "
    "for a person of average size, scaled to your body size. Read food labels, choose foods "
    "lower in sodium, and season with herbs, spices and lemon instead of salt.",

    "POTASSIUM. Potassium offsets part of the effect of sodium on blood pressure, and diets rich "
    "in it, such as the DASH eating plan, lower blood pressure and the risk of stroke. It comes "
    "from fruits and vegetables (bananas, oranges, potatoes, tomatoes, beans, leafy greens, "
    "dried apricots), milk, yogurt and fish. The National Academies (2019) set adequate intakes "
    "of 3,400 mg a day for men and 2,600 mg for women, the World Health Organization advises at "
    "least 3,510 mg for adults, and most people eat less. Quorvel's target is about 3,500 mg a "
    "day for a person of average size. People with kidney disease, or who take medicines such as "
    "ACE inhibitors, angiotensin receptor blockers or potassium-sparing diuretics, can build up "
    "too much potassium: they should take potassium supplements or salt substitutes (which are "
    "mostly potassium chloride) only on a doctor's advice.",

    "USING THE CHART. The first row shows the sodium and potassium of your diet, in mg a day. "
    "Sodium is not taken as a supplement, so its supplement cell is empty; Diet+Supplements adds "
    "the potassium supplement you entered. The Healthful Objective is Quorvel's target, scaled to "
    "your body size: an upper limit for sodium, an amount to reach for potassium. The last two "
    "rows show how much less sodium and how much more potassium would meet them; 0 means the "
    "target is met. \"Sodium, Your Diet\" and \"Potassium, Your Diet\" list the foods of your "
    "diet from the largest amount to the smallest, to show which foods to cut back or keep. The "
    "Library buttons list every food of the food library by its amount in one portion, to find "
    "foods low in sodium or rich in potassium. \"Exit\" on that list brings you back here.",
};

// Calcium, magnesium, then the chart guide. The program's own targets quoted here (about 1,000 mg
// of calcium and 450 mg of magnesium for a person of average size) exist only as prose. Nothing in
// this file reads them from the code that builds the view's figures, so they must be edited by
// hand whenever those targets change. The same holds for every target quoted in the arrays below.
constexpr std::array<std::string_view, 3> kCalciumMagnesium = {
    "CALCIUM. Calcium builds and keeps bones and teeth, and muscles, nerves and blood clotting "
    "need it; too little over the years leads to thin bones (osteoporosis) and fractures. It "
    "comes from milk, yogurt and cheese, fortified soy drinks and juices, canned fish with soft "
    "bones, tofu made with calcium, and greens such as kale and bok choy. The National "
    "Academies' Recommended Dietary Allowance is 1,000 mg a day for adults up to 50 and men up "
    "to 70, and 1,200 mg for women over 50 and everyone over 70; vitamin D (600 IU a day, 800 IU "
    "after 70) is needed to absorb it. The body absorbs calcium best 500 mg or less at a time, so "
    "larger supplement amounts are best split over the day. The upper limit is 2,500 mg a day up "
    "to age 50 and 2,000 mg after: too much can cause kidney stones. Quorvel's target is about "
    "1,000 mg a day for a person of average size.",

    "MAGNESIUM. Magnesium takes part in hundreds of the body's chemical reactions and helps to "
    "keep heart rhythm, blood pressure, blood sugar and bones healthy; diets low in it have been "
    "linked with more type 2 diabetes and heart disease. Good sources are nuts and seeds, whole "
    "grains, beans and leafy green vegetables. The Recommended Dietary Allowance is 400 to 420 "
    "mg a day for men and 310 to 320 mg for women. Magnesium from food is safe, but the National "
    "Academies set an upper limit of 350 mg a day for magnesium from supplements: more often "
    "causes diarrhea. People with kidney disease should take magnesium supplements only on a "
    "doctor's advice. Quorvel's target is about 450 mg a day for a person of average size.",

    "USING THE CHART. The rows show the calcium and magnesium of your diet, the supplements you "
    "entered, and the two together, in mg a day. The Healthful Objective is Quorvel's target, "
    "scaled to your body size, and Additional Needs is how much more would reach it (0 when you "
    "have reached it). The Your Diet buttons list the foods of your diet from the most calcium or "
    "magnesium to the least; the Library buttons list every food of the food library by its "
    "amount in one portion, to find good sources. \"Exit\" on that list brings you back here.",
};

// Folic acid, vitamin B6, then the chart guide. The two nutrients use different units, mcg a day
// for folic acid and mg a day for vitamin B6, and the guide says so. The guide also quotes the row
// and button labels it expects the reader to see (Healthful Objective, Additional Need, Your Diet,
// Library). Since these are fixed literals, renaming a label elsewhere leaves this paragraph
// naming the old one.
constexpr std::array<std::string_view, 3> kFolicAcid = {
    "FOLIC ACID. Folate, a B vitamin, is needed to make new cells; folic acid is its form in "
    "supplements and fortified foods. It comes from leafy green vegetables, beans, peas and "
    "lentils, asparagus, citrus fruits, and grain products fortified with it. The Recommended "
    "Dietary Allowance for adults is 400 mcg a day (600 mcg in pregnancy). Enough folic acid "
    "before and early in pregnancy greatly lowers the risk of neural tube defects such as spina "
    "bifida, and the U.S. Preventive Services Task Force recommends 400 to 800 mcg of folic "
    "acid a day for everyone who could become pregnant. Large amounts can hide the anemia of "
    "vitamin B12 deficiency while its nerve damage goes on, so the upper limit for folic acid "
    "from supplements and fortified foods is 1,000 mcg a day. Quorvel's target is about 700 mcg "
    "a day for a person of average size.",

    "VITAMIN B6. Vitamin B6 helps the body use protein and make blood cells and brain chemicals. "
    "It comes from fish, poultry, potatoes, chickpeas, bananas and fortified cereals. The "
    "Recommended Dietary Allowance is 1.3 mg a day for adults up to 50, then 1.7 mg for men and "
    "1.5 mg for women. Together with folate and vitamin B12 it keeps down the blood level of "
    "homocysteine, which is linked with heart disease and stroke, although trials of these "
    "vitamins have not shown fewer heart attacks. Quorvel's target, about 5 mg a day for a "
    "person of average size, is above the allowance but far below the upper limit of 100 mg a "
    "day; more than that, taken for long, can damage nerves.",

    "USING THE CHART. The rows show the folic acid of your diet (mcg a day) and its vitamin B6 "
    "(mg a day), the supplements you entered, and the two together. The Healthful Objective is "
    "Quorvel's target, scaled to your body size, and Additional Need is how much more would "
    "reach it (0 when you have reached it). The Your Diet buttons list the foods of your diet "
    "from the largest amount to the smallest; the Library buttons list every food of the food "
    "library by its amount in one portion, to find good sources. \"Exit\" on that list brings "
    "you back here.",
};

constexpr std::array<std::string_view, 3> kGlycemic = {
    "GLYCEMIC LOAD. The glycemic index ranks a carbohydrate food by how much it raises blood "
    "sugar compared with pure glucose; a food's glycemic load is its index times the grams of "
    "carbohydrate in the portion, divided by 100, so it counts both the kind and the amount of "
    "carbohydrate. A serving with a load of 10 or less is usually called low, and 20 or more "
    "high. Large long-term studies have linked diets with a high glycemic load to more type 2 "
    "diabetes and heart disease. Refined starches (white bread, white rice, potatoes, many "
    "breakfast cereals), sweets and sugared drinks raise the load; beans, lentils, whole grains, "
    "nuts, most vegetables and most fruits keep it down. Quorvel's target for the whole day is "
    "a load of less than 110.",

    "SUGAR. The Dietary Guidelines for Americans advise keeping added sugars below 10 percent of "
    "calories (about 12 teaspoons on 2,000 calories a day). The American Heart Association "
    "advises no more than about 6 teaspoons (25 grams) a day for most women and 9 teaspoons (36 "
    "grams) for most men, and the World Health Organization advises below 10 percent of "
    "calories, with further benefit below 5 percent. A teaspoon of sugar is about 4 grams. "
    "Sugared soft drinks are the largest single source. Quorvel counts 7 teaspoons for a portion "
    "of cola, lemon-lime soda or fruit punch, and 3 teaspoons for a portion of sugar, maple "
    "syrup, hard candy, dark chocolate or peaches in syrup, and aims for less than 2 teaspoons a "
    "day from these; the sugar of other foods, such as cakes and cookies, shows in their "
    "glycemic load.",

    "USING THE CHART. The first row shows the glycemic load of your diet for the day and the "
    "teaspoons of sugar counted from its sugared drinks and sweets. Below them are the healthful "
    "objectives, a load of less than 110 and less than 2 teaspoons of sugar, and the reduction "
    "that would meet them (0 when you already do; a load of 110.4 rounds to 110 and needs none). "
    "\"Glycemic Load, Your Diet\" lists the foods of your diet from the highest load to the "
    "lowest, to show which ones to cut back or replace; \"Glycemic Load, Library\" lists every "
    "food of the food library by the load of one portion. \"Exit\" on that list brings you back "
    "here.",
};

// Omega-3 fats, DHA+EPA, then the chart guide. The first paragraph explains that the amounts are
// DHA+EPA equivalents, with each mg of alpha-linolenic acid counted as about one sixth of a mg.
// For example, 600 mg of alpha-linolenic acid would show as about 100 mg. The guide at index 2
// leans on that explanation, so the three texts only read correctly in this order.
constexpr std::array<std::string_view, 3> kOmega3 = {
    "OMEGA-3 FATS. Omega-3 fats are polyunsaturated fats the body cannot make. Alpha-linolenic "
    "acid comes from plants: flaxseed, chia seeds, walnuts, and canola and soybean oils; the "
    "National Academies set adequate intakes of 1.6 grams a day for men and 1.1 grams for women. "
    "The body turns only a small part of it into the long-chain omega-3 fats DHA and EPA, so "
    "Quorvel counts each milligram of alpha-linolenic acid as about one sixth of a milligram of "
    "DHA+EPA: the All Omega-3's column gives your omega-3 fats as these DHA+EPA equivalents. "
    "Diets rich in omega-3 fats have been linked with less heart disease, sudden cardiac death "
    "and stroke.",

    "DHA+EPA. DHA and EPA come mainly from fatty fish such as salmon, sardines, herring, "
    "mackerel and trout. The American Heart Association recommends fish, particularly fatty "
    "fish, at least twice a week (a serving is 3.5 ounces cooked), and the Dietary Guidelines "
    "for Americans about 8 ounces of seafood a week; that gives roughly 250 to 500 mg of DHA+EPA "
    "a day. Quorvel's target is about 400 mg a day for a person of average size. Women who are "
    "or may become pregnant, and young children, should choose fish low in mercury and avoid "
    "shark, swordfish and king mackerel, as the FDA and EPA advise. The FDA considers up to 3 "
    "grams of DHA+EPA a day safe, no more than 2 grams of it from supplements; fish oil in large "
    "amounts can add to the effect of blood-thinning medicines, so ask your doctor first.",

    "USING THE CHART. The amounts are mg a day of DHA+EPA equivalents. The first row gives all "
    "the omega-3 fats of your diet, then its DHA+EPA from fish alone; the fish-oil supplement "
    "you entered counts in both columns, and Totals adds it. For Health is Quorvel's target, "
    "scaled to your body size, and Increase Needed is how much more would reach it (0 when you "
    "have reached it). \"Omega-3's, Your Diet\" lists the foods of your diet from the most "
    "omega-3 to the least; \"Omega-3's, Library\" lists every food of the food library by its "
    "amount in one portion, to find good sources. \"Exit\" on that list brings you back here.",
};

// Lycopene, lutein, then the chart guide. The guide gives the columns' different units, mcg a day
// for lycopene and mg a day for lutein, the same units nutrient_view_lines.h lists for these
// values. It also says that only lutein has a supplement cell. If the line builders ever change a
// unit, this paragraph would disagree with the table it explains.
constexpr std::array<std::string_view, 3> kLycopeneLutein = {
    "LYCOPENE. Lycopene is the red pigment of tomatoes, watermelon, pink grapefruit, guava and "
    "papaya, and an antioxidant. The body absorbs it best from cooked tomato products eaten with "
    "a little fat, such as tomato sauce, paste and soup; a serving of tomato sauce or a glass of "
    "tomato juice gives several times the target. Studies of large groups of people have linked "
    "tomato foods with less prostate cancer, but the evidence is not firm: the FDA, reviewing "
    "it in 2005, found very limited evidence for tomatoes and none that was credible for "
    "lycopene alone. There is no official recommended intake; Quorvel's target is about 3,400 "
    "mcg a day for a person of average size.",

    "LUTEIN. Lutein and zeaxanthin are yellow pigments that gather in the macula, the centre of "
    "the retina, where they filter blue light. They come from dark green leafy vegetables (kale, "
    "spinach, collard greens), corn, peas, broccoli and egg yolks. In the National Eye "
    "Institute's AREDS2 trial, a supplement with 10 mg of lutein and 2 mg of zeaxanthin, taken "
    "with vitamins C and E, zinc and copper, lowered the risk that intermediate age-related "
    "macular degeneration would become advanced, and replaced the beta-carotene of the earlier "
    "formula. There is no official recommended intake; Quorvel's target is about 6 mg a day for "
    "a person of average size.",

    "USING THE CHART. The rows show the lycopene of your diet (mcg a day) and its lutein with "
    "zeaxanthin (mg a day), the lutein supplement you entered (there is none for lycopene), and "
    "the totals. For Health is Quorvel's target, scaled to your body size, and Increase Needed "
    "is how much more would reach it (0 when you have reached it). The Your Diet buttons list "
    "the foods of your diet from the largest amount to the smallest; the Library buttons list "
    "every food of the food library by its amount in one portion, to find good sources. \"Exit\" "
    "on that list brings you back here.",
};

// Only two paragraphs, so this array and kDietWeight are declared with size 2, and callers must go
// by size() rather than expect a chart guide at index 2. The first paragraph carries the index,
// the four goal figures and the caps that Additional Needs applies (vitamin C to 600 mg, selenium
// to 100 mcg). It also describes the buttons. The second paragraph covers supplements of vitamins
// E and C, selenium and beta-carotene.
constexpr std::array<std::string_view, 2> kAntioxidants = {
    "THE FOUR ANTIOXIDANTS. Vitamins E and C, beta-carotene and the mineral selenium each help "
    "protect cells from damage by oxidation, and they work together: vitamin C, for one, "
    "restores vitamin E after it has done its work. Vitamin E comes from vegetable oils, nuts "
    "and seeds; vitamin C from citrus fruits, strawberries, kiwi fruit, peppers, broccoli and "
    "tomatoes; beta-carotene from carrots, sweet potatoes, pumpkin, cantaloupe and dark green "
    "leafy vegetables; selenium from seafood, meat, eggs, whole grains and Brazil nuts. The "
    "Antioxidant Index scores your diet and supplements together from 0 to 100; 100 meets "
    "Quorvel's goals, shown on the Healthful Goals row (vitamin E 200 IU, beta-carotene 15,000 "
    "IU, vitamin C 500 mg, selenium 150 mcg a day). When the index is below 100, Additional "
    "Needs shows what each antioxidant lacks: it counts vitamin C up to 600 mg and selenium up "
    "to 100 mcg. Reaching the vitamin E goal and one other goal is usually enough. The Vitamin C "
    "and Selenium buttons list the foods of your diet, or of the food library, by their amount; "
    "\"Value Food Changes\" takes you to the diet entry to value the Well-Days of adding a food.",

    "SUPPLEMENTS. Food is the safest way to reach these goals, and the U.S. Preventive Services "
    "Task Force (2022) recommends against taking vitamin E or beta-carotene supplements to "
    "prevent heart disease or cancer. VITAMIN E: the allowance is 22 IU a day of natural (33 IU "
    "of synthetic) vitamin E, and Quorvel's goal of 200 IU is hard to reach from food alone. "
    "Trials have not shown that vitamin E supplements prevent heart disease or cancer; in the "
    "SELECT trial 400 IU a day slightly raised the risk of prostate cancer, and vitamin E can "
    "add to bleeding with blood-thinning medicines. The upper limit is 1,500 IU of natural or "
    "1,100 IU of synthetic vitamin E. VITAMIN C: the allowance is 90 mg a day for men and 75 mg "
    "for women, 35 mg more for smokers; blood levels come close to their highest at about 200 "
    "mg, and the upper limit is 2,000 mg, above which diarrhea and kidney stones become more "
    "likely. SELENIUM: the allowance is 55 mcg a day and the upper limit 400 mcg; one Brazil nut "
    "can hold more than the allowance. Selenium supplements did not prevent prostate cancer in "
    "SELECT, and some trials found more type 2 diabetes in people taking them. Smokers should "
    "not take beta-carotene supplements, which raised lung cancer in the ATBC and CARET trials. "
    "Ask your doctor before taking any of them.",
};

// Diet and weight, then the chart guide, two in all. The first paragraph states the BMI formula,
// weight in pounds times 703 over height in inches squared, the same one bodyMassIndex declares.
// For 150 lb at 65 in that gives 150 * 703 / 4225, about 24.96. The guide promises n/a until both
// a height and a weight are entered, the case in which bodyMassIndex is declared to return 0.
constexpr std::array<std::string_view, 2> kDietWeight = {
    "DIET AND WEIGHT. The body mass index (BMI) is your weight in pounds times 703, divided by "
    "your height in inches squared. The CDC and the National Institutes of Health call a BMI of "
    "18.5 to 24.9 healthy, 25 to 29.9 overweight and 30 or more obese; Quorvel takes 20 to 26 as "
    "the healthful range, and shows the weights in pounds at a BMI of 20 and 26 for your height. "
    "The BMI does not tell muscle from fat: a waist of more than 40 inches for men or 35 inches "
    "for women also marks a higher risk of diabetes and heart disease. Weight follows the balance "
    "of the calories eaten and the calories used; a lasting change of diet, together with "
    "regular exercise, works better than a short strict diet.",

    "READING THE CHART. Recent Weight is the weight you entered; the BMI and the healthful range "
    "read n/a until a height and a weight are entered. Calories, this Diet sets the day's "
    "calories of the diet beside the average calories for a person of your age, sex, size and "
    "exercise. The Usual Weight Change is Quorvel's estimate of the pounds a week this diet "
    "would add (or take off, when negative) if eaten every day, counting about 2,500 surplus "
    "calories from carbohydrate, or about 4,500 from fat and protein, to a pound. It is a rough "
    "guide: the body adapts as its weight changes, and the National Institutes of Health's Body "
    "Weight Planner shows that a change of diet takes months to reach its full effect. The "
    "Weight buttons list the foods of your diet, or of the food library, by the weight change "
    "each brings. \"Exit\" on that list brings you back here.",
};

}  // namespace

// Returns a view over the three sodium and potassium paragraphs. Converting the const std::array
// gives a span of dynamic extent pointing into static storage, so it stays valid after the call
// and may be kept.
std::span<const std::string_view> potassiumSodiumTexts() {
  return kPotassiumSodium;
}
// Three paragraphs: calcium, magnesium and the chart guide, in that order. Its elements are const,
// so callers cannot change the texts through it.
std::span<const std::string_view> calciumMagnesiumTexts() {
  return kCalciumMagnesium;
}
// Three paragraphs: folic acid, vitamin B6, then the chart guide at index 2.
std::span<const std::string_view> folicAcidTexts() {
  return kFolicAcid;
}
// Three paragraphs: glycemic load, sugar, then the chart guide, which holds the 110.4 rounding
// example.
std::span<const std::string_view> glycemicTexts() {
  return kGlycemic;
}
// Three paragraphs. The DHA+EPA equivalent explanation at index 0 should be shown before the chart
// guide at index 2, which assumes it.
std::span<const std::string_view> omega3Texts() {
  return kOmega3;
}
// Three paragraphs over static literals. Repeated calls return spans over the same array, so
// comparing their data() pointers gives equal results.
std::span<const std::string_view> lycopeneLuteinTexts() {
  return kLycopeneLutein;
}
// Two paragraphs only: size() is 2, so reading index 2 as a chart guide would be out of range.
std::span<const std::string_view> antioxidantTexts() {
  return kAntioxidants;
}
// Two paragraphs: the BMI and weight background, then the chart guide at index 1.
std::span<const std::string_view> dietWeightTexts() {
  return kDietWeight;
}

}  // namespace quorvel
