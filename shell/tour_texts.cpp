#include "shell/tour_texts.h"

namespace quorvel {
namespace {

// The default heading of the tour window: the title followed by 22 blanks. Pages 1 and 6
// keep it; the other pages replace it with their own heading.
constexpr std::string_view kWelcomeHeading = "WELCOME to the QUORVEL PROGRAM                      ";

// ---- Page 1: what the program shows and what it needs --------------------------------------

constexpr std::string_view kWhatItShowsDemo =
    "This program forecasts the health of a group of people of the same age, sex and habits, year "
    "by year up to age 110. It starts from average rates of death and illness by age and sex, and "
    "adjusts them for the risk factors, habits and diet entered. In this demo the risks are shown "
    "for a typical population of age 50, or of any present age from 18 to 100 that you type in "
    "the age box of this page. The forecast covers 19 causes, among them heart disease, stroke, "
    "six groups of cancer, diabetes, dementia and accidents. It also finds the median age of "
    "death: the age by which half of the people alive today will have died. The results are "
    "summed up in Well-Days: the healthy days from now to the median age of death, less the days "
    "lost to illness, each illness weighted by how severe it is.";

constexpr std::string_view kWhatItShowsUser =
    "This program forecasts the health of a population of people like you, year by year up to age "
    "110. It starts from average rates of death and illness by age and sex, and adjusts them for "
    "your own risk factors, habits and diet. The risks are shown for people of your present age, "
    "anywhere from 18 to 100, who share your risks and habits. The forecast covers 19 causes, "
    "among them heart disease, stroke, six groups of cancer, diabetes, dementia and accidents. It "
    "also finds the median age of death: the age by which half of the people alive today will "
    "have died. The results are summed up in Well-Days: the healthy days from now to the median "
    "age of death, less the days lost to illness, each illness weighted by how severe it is.";

constexpr std::string_view kDemoDiets =
    "In the demo the program works on two stored average people, a US man and a US woman of the "
    "age you chose. You can value the typical US diet and ten other demo diets, among them low "
    "fat, low carbohydrate, vegetarian and fast food diets, and see how each one changes the "
    "forecast. For a first look, choose \"Assume Typical US Diet\" on the diet screen. The entry "
    "screens are inactive in the demo: the two average people keep their stored entries, and "
    "nothing you change is saved. Press \"Continue\", choose one of the two names, and then "
    "choose \"Compute Results from Data Entered \".";

constexpr std::string_view kHelpTourOn =
    "You have turned on the help tour for your own entries. While it is on, a page like this one "
    "explains each major screen as you reach it. Press \"Exit Demo Help\" on any later page to "
    "end the tour; \"Show Help\" or \"Help Info\" starts it again. If you have not tried it yet, "
    "\"Demo Program\" on the name screen shows the whole program on two average people first. "
    "Your own entries are saved in your record as you leave each entry screen, while the changes "
    "you try from the results are never saved.";

constexpr std::string_view kEntriesNeeded =
    "To forecast for yourself, only a few entries are needed: your name, age, weight, smoking and "
    "exercise. For everything you leave out, such as blood pressure or cholesterol, the program "
    "uses average values for a person of your age and sex. On a first pass, the exercise screen "
    "tells you when this minimum entry is complete. Every further entry replaces an average with "
    "your own value and makes the forecast more personal. You can come back at any time with "
    "\"Enter or Edit Wellness information\" to add or correct entries.";

constexpr std::string_view kExerciseAndFitness =
    "Exercise is valued in pulse points, which count how long and how hard your heart works above "
    "its resting rate. From your weekly activities the program also works out the calories you "
    "burn and a cardiofitness ratio, where 100 is the average person of your age and sex. If you "
    "have the result of a standard fitness test, such as a treadmill, bicycle or VO2 max test, "
    "you can enter it to measure your fitness directly. The forecast counts your fitness among "
    "the risk factors, so you can see how many Well-Days more exercise might add.";

constexpr std::string_view kDietValuation =
    "Your diet is valued nutrient by nutrient. You enter the foods you eat in one day or in a "
    "full week from a library of a few hundred foods, together with your daily supplements. The "
    "program turns the diet's totals into Well-Days gained or lost for 15 diet factors, such as "
    "saturated fat, fiber, sodium and antioxidants. It shows which foods supply or spoil each "
    "nutrient, and what a change of food, diet or supplements would be worth in Well-Days. Press "
    "\"Continue\" to go on to the name list.";

// ---- Page 2: the diet entry ----------------------------------------------------------------

constexpr std::string_view kDemoDietEntered =
    "The demo diet you chose is now entered on this screen, food by food and meal by meal. Press "
    "\"Breakfast\", \"Lunch\", \"Dinner\" or \"Snacks\" to list the foods of that meal under "
    "\"Foods in Diet Selected\". The number after each food is its portions: per week in a weekly "
    "diet such as the typical US diet, per day in a daily diet. The title of the screen tells "
    "whether you are looking at a daily or a weekly diet. Nothing you change here is saved in the "
    "demo, so feel free to try adding or removing foods.";

constexpr std::string_view kUserDietEntered =
    "This screen now holds the diet you started from: a diet you entered before, the typical US "
    "diet, or an empty diet for a new entry. Check it meal by meal with the \"Breakfast\", "
    "\"Lunch\", \"Dinner\" and \"Snacks\" buttons, which list the foods of that meal under "
    "\"Foods in Diet Selected\". Remove the foods you do not eat and add the ones that are "
    "missing, with the portions you really eat. The calories shown for the diet help you see "
    "whether something has been left out.";

constexpr std::string_view kFoodGroups =
    "The food library is divided into groups such as \"Fruits, Juices\", \"Bread, Cereals\", "
    "\"Vegetables\" and \"Fast Foods\"; press a group's button to list its foods. To add a food, "
    "choose the meal first, then highlight the food in the library list and double-click it, or "
    "use the arrow button. Type the portions if not 1 and press \"OK\"; you must press \"OK\" to "
    "finish each entry. To remove a food, double-click it in the diet list.";

constexpr std::string_view kPortionsAndSearch =
    "Each food in the library is listed with its standard portion, for example APPLE 1 MED. If "
    "you eat more or less, type a multiple or a fraction such as 2 or 0.5 in the portion box. In "
    "a weekly diet, also enter how many times a week you eat the food. To find a food quickly, "
    "type its first letters in the search box and press \"Search\"; press \"Search\" again to "
    "find the next food with the same letters.";

constexpr std::string_view kDietFigures =
    "As you enter foods, the screen adds up the calories per day of the diet and shows them "
    "beside the average calories for a person of your age and exercise. It also shows the "
    "saturated fat as a percent of calories and in grams, and the carbohydrate less fiber as a "
    "percent of calories, with the carbohydrate in grams. The weight change figure estimates how "
    "many pounds a week a person would gain or lose on this diet. A large gain or loss often "
    "means that foods are missing or that portions need a second look.";

constexpr std::string_view kDemoLibraryOptions =
    "\"Show Food Values\" shows the calories and nutrients of the highlighted food. \"See Food "
    "Library\" lists foods in order of the amount of a nutrient they hold, and \"Recipe\" "
    "combines several foods into a new food of one serving. Foods you add with \"Add Food to "
    "Library\" are not kept in the demo. When you are done, press \"Continue Demo\" to review the "
    "calories and go on to the forecast.";

constexpr std::string_view kUserLibraryOptions =
    "\"Show Food Values\" shows the calories and nutrients of the highlighted food. \"Add Food to "
    "Library\" lets you add a food of your own with its values, and \"Recipe\" combines several "
    "foods into a new food of one serving, so that a dish you eat often can be entered in one "
    "line. \"See Food Library\" lists foods in order of the amount of a nutrient they hold. When "
    "the diet is complete, press \"Entries Done\" to review its calories and go on to the "
    "forecast.";

// ---- Page 3: reviewing calories and entering supplements -----------------------------------

constexpr std::string_view kCaloriesReview =
    "This screen shows the calories per day of the diet you entered beside the average calories "
    "for a person of your height, weight, exercise and age. If your weight is steady, the two "
    "should be fairly close. Diet calories well below the average often mean that some foods or "
    "snacks were forgotten. In that case press \"Review Diet Entries\" to go back and complete "
    "the diet, or \"Enter Another Meal\" to return to the diet choice.";

constexpr std::string_view kWeightTargets =
    "If you want to lose or gain weight, the diet calories will differ from the average on "
    "purpose. A diet below your average calories leads to a loss of weight over time, and one "
    "above it to a gain. The diet-entry screen showed the estimated change in pounds per week; "
    "compare it with the change you aim for, and adjust foods or portions until the two agree. "
    "Outside the demo, \"Record Weight and Calories\" keeps a dated record of your weight and "
    "diet calories, so you can follow your progress.";

constexpr std::string_view kProrating =
    "\"  Compute Outlook & Prorate to Avg Calories\" scales the whole diet up or down so that its "
    "calories equal your average calories. The vitamins and minerals are scaled by the same "
    "factor, so the diet keeps its make-up while its amount matches your needs. This lets you "
    "compare diets fairly, at equal calories. \"Compute Outlook  Do Not Prorate to Avg Calories\" "
    "computes with the diet exactly as entered, and outside the demo it also saves a newly "
    "entered diet.";

constexpr std::string_view kSupplements =
    "Under \"Enter Dietary Supplements Taken Regularly\" you can type the daily amounts of the "
    "supplements you take, such as vitamin C, vitamin E, calcium or fish oil. Each box shows its "
    "unit, for example mg, mcg or IU. Press \"Important:  Click here to Save any Supplement "
    "Changes\" to keep them in your record. The supplement button tells whether the results will "
    "be computed with or without supplements; click it to switch.";

constexpr std::string_view kCheckScreenOptions =
    "\"Save this Diet Now\" stores a newly entered diet in your diet file; a saved diet cannot be "
    "changed, but a revised copy can be saved as a new diet. \"Print Diet\" prints the foods of "
    "each meal with the day's calories. \"View Nutrients by Meal\" shows the fats and calories of "
    "each meal, then the key vitamins and minerals against guidelines. When you are ready, press "
    "one of the two compute buttons to see the forecast.";

// ---- Page 4: the main results ----------------------------------------------------------------

constexpr std::string_view kMainResults =
    "The main results give the chance in percent of getting and of dying of heart disease, stroke "
    "and all cancers between your present age and the age ahead. The first columns are for your "
    "habits now, the last ones for good health habits. Below the list, the first line gives your "
    "likely future Well-Days and the years of healthful life they make. The second line tells how "
    "many more Well-Days good habits might provide. After a change, a further note shows the gain "
    "or loss against your first result.";

constexpr std::string_view kAllDiseasesAndAge =
    "\"List All Diseases\" lists every cause the program forecasts, sorted by the chance of "
    "getting it, with the benefit that good habits would bring. In that view \"Sort on Death "
    "Rates\" sorts the list by the chance of dying instead, and \"To Main Results\" brings you "
    "back. To see the risks up to another age, type it under \"Enter Age Ahead to Compute New "
    "Risks\" and press \"Compute Risk at Above Revised Ages\". The age ahead must be above your "
    "present age.";

constexpr std::string_view kGetMoreWellDays =
    "Press \"Get More Well-Days!\" to see which of your habits cost you the most. It lists each "
    "change that would help, with its percent share of the possible gain and its worth in "
    "Well-Days and years, largest first. The disease buttons, such as \"Heart Diseases\", "
    "\"Diabetes\" or \"Lung Cancer\", show the same kind of list for one disease. Notes under "
    "each list point out risks that a change of habits cannot remove, such as family history.";

constexpr std::string_view kTryChanges =
    "\"Weight/Smoking\" (just \"Weight\" for non-smokers) and \"Exercise/Fitness\" let you try "
    "another weight, stopping smoking or more exercise, and then compute the outlook again. "
    "\"Change Other Factors\" does the same for habits such as blood pressure, medical exams or "
    "sleep. These trials are never saved in your record. Undo one change before you try the next, "
    "so that each new result shows the effect of that change alone.";

constexpr std::string_view kDietAnalysisAndHelp =
    "\"Diet Analysis\" shows how many Well-Days a better diet could add, nutrient by nutrient. "
    "\"Value Another Diet\", \"Health Value a Food\" and \"Value Supplements\" let you try other "
    "diets, single foods and supplements. \"More Help Info\" opens a longer help text on the "
    "results. When you are done, \"Return to Start Menu\" leads back to the name list.";

// ---- Page 5: the diet analysis ---------------------------------------------------------------

constexpr std::string_view kNutrientsToChange =
    "This screen lists 15 diet factors, such as saturated fat, fiber, antioxidants, sodium and "
    "calcium. For each one it shows the Well-Days you could gain by bringing it to its healthful "
    "value, your diet's value and the healthful value. The factors are sorted with the largest "
    "gain first, so the nutrients that most need change are at the top. OK in the Well-Days "
    "column means that the possible gain is under 10 Well-Days. A minus sign after a healthful "
    "value marks an upper limit rather than a target to reach.";

constexpr std::string_view kNutrientButtons =
    "The nutrient buttons, such as \"Sat'd Fat\", \"Sodium\", \"Calcium\" or \"Omega-3\", each "
    "open a screen on that nutrient. There you see how your diet compares with your target and "
    "which foods of your diet or of the library hold the most of it. \"Cholesterol\", \"Fiber\", "
    "\"Sat'd Fat\" and \"Tranfat\" open the diet cholesterol screen, which sets the effect of "
    "your diet beside your measured cholesterol. \"Body Weight\" relates your diet to your weight.";

constexpr std::string_view kDietSummary =
    "The diet summary turns these figures into a list of actions. It names the foods of your diet "
    "to cut back for weight, saturated fat, trans fat, sodium and glycemic load. It also lists "
    "the nutrients that fall short, with foods that supply them, and the supplements usually "
    "recommended. The summary can be printed with \"Print Out Summary\".";

constexpr std::string_view kValueOneFood =
    "\"Diet Entry\" lets you value a change: add one food to your diet, compute again, and see "
    "how many Well-Days it adds or costs. After the new forecast, the top of this screen shows "
    "the food, its amount and the change in Well-Days. \"Nutrient Analysis\" and \"Disease Risk "
    "Changes\" then show where the change comes from.";

constexpr std::string_view kDietAnalysisTotals =
    "The Well-Days of all the factors together make up the part of your possible gain that a "
    "better diet could bring. The top line gives that total for your diet. Another line tells "
    "whether supplements are included and whether calories are prorated. \"Main Results\" takes "
    "you back to the results screen.";

// ---- Page 6: valuing one food ----------------------------------------------------------------

constexpr std::string_view kPickFood =
    "You are about to value one food: the program adds it to your present diet and computes how "
    "many Well-Days the change adds or costs. The diet-entry screen opens with your diet already "
    "entered. Choose a food group, highlight the food and double-click it, or find it with "
    "\"Search\".";

constexpr std::string_view kFoodPortions =
    "Type the portions if not 1, and in a weekly diet how many times a week you would eat the "
    "food. Press \"OK\" to finish the entry. Add only one food for each test; if you tested a "
    "food before, remove it first. Then press \"Entries Done\" (in the demo, \"Continue Demo\").";

constexpr std::string_view kFoodProrating =
    "The check screen then offers the compute button that matches how your diet was last "
    "computed, prorated to your average calories or not. Without prorating, the food's calories "
    "and nutrients are added on top of your diet. With prorating, the total calories stay at your "
    "average, so the food takes the place of part of the rest of the diet.";

constexpr std::string_view kFoodChanges =
    "After the computation, the results show the new Well-Days and the difference from your first "
    "result. In \"Diet Analysis\" the top lines show the food, its amount, and how many Well-Days "
    "better or poorer it made the diet. \"Nutrient Analysis\" shows which nutrients caused the "
    "change, and \"Disease Risk Changes\" how the risk of each disease changed.";

constexpr std::string_view kNextFood =
    "From the nutrient analysis, \"Nutrients of Food Valued\" shows the full values of the food. "
    "To test another food, go back to \"Diet Entry\" on the diet analysis, remove the food you "
    "tested and add the next one. On the results, a difference of 20 Well-Days or less from your "
    "first result is reported as not significant.";

// ---- Page 8: the nutrient analysis of a diet change ------------------------------------------

constexpr std::string_view kNutrientChanges =
    "This screen compares a base diet with a changed one: the diet plus a food, a second diet, or "
    "the diet plus supplements. For each nutrient group it lists the Well-Days that improving it "
    "could still bring with the original diet. The GAIN and LOSS columns show how much the change "
    "improved or worsened that nutrient, in Well-Days. Nutrients that changed by less than half a "
    "Well-Day are left out, and changes under 2 Well-Days are left blank.";

constexpr std::string_view kNutrientColumns =
    "The columns on the right give the nutrient's value in the original diet, in the new diet, "
    "and the good-health value. A minus sign after the good-health value marks an upper limit, as "
    "for sodium or saturated fat. Amounts beyond the good-health targets earn no further credit.";

constexpr std::string_view kNutrientHeadings =
    "The lines at the top give the Well-Days potential for improving the original diet. They also "
    "give the total gain or loss of the change in Well-Days. Another line tells whether "
    "supplements are included and whether calories are prorated.";

constexpr std::string_view kNutrientCaveats =
    "The program assumes that the diet change goes on for the rest of your life. It counts the "
    "effects of 15 nutrient groups on up to 17 disease and death groups, so the figures are "
    "approximate. The nutrient changes may not add up to the total change in Well-Days, because "
    "improving one nutrient also changes the benefit left for the others. The total change in "
    "Well-Days is usually the most accurate figure.";

constexpr std::string_view kNutrientButtonsPage8 =
    "\"Diseases\" shows the same change disease by disease, and so does \"See Disease Changes\" "
    "on this page. \"Nutrients of Food Valued\" shows the values of the food being tested. \"Diet "
    "Analysis\" returns to the list of diet factors, and \"Main Results\" to the results screen.";

// ---- Page 9: the disease analysis of a diet change -------------------------------------------

constexpr std::string_view kDiseaseChanges =
    "This screen shows how a change of food, diet or supplements alters the risk of each major "
    "disease. For each disease it gives the percent change in its risk from now to the age ahead, "
    "and the Well-Days that this change accounts for. A negative percent means a lower risk. The "
    "diseases are sorted from the largest rise in risk down to the largest fall.";

constexpr std::string_view kDiseaseWellDays =
    "The Well-Days of all the diseases add up to the total change found in the nutrient analysis. "
    "Each disease's share depends on how much its risk changed and on how much that disease "
    "weighs in your future illness and death. A change of less than about 1 percent shows as 0.";

constexpr std::string_view kDiseaseHeadings =
    "The top lines name the change being valued and tell whether supplements are included and "
    "calories prorated. Accidents, flu and pneumonia, kidney disease and all other diseases are "
    "not listed here. Like the nutrient figures, these are estimates that assume the change lasts "
    "for the rest of your life.";

constexpr std::string_view kDiseaseButtons =
    "\"See Nutrient Analysis\" shows the same change nutrient by nutrient, and so does \"See "
    "Nutrient Changes\" on this page. \"Return to Diet Analysis\" goes back to the list of diet "
    "factors. From there \"Main Results\" leads back to the results screen.";

// ---- Page 10: trying supplements -------------------------------------------------------------

constexpr std::string_view kTrySupplements =
    "This screen lets you try supplements without changing your record. Type daily amounts in the "
    "boxes under \"Enter Dietary Supplements Taken Regularly\", for example vitamin C, vitamin E, "
    "calcium or fish oil. Click the supplement button until it reads \"Results to be Computed "
    "WITH Supplements\". Then press a compute button to see the new forecast.";

constexpr std::string_view kSupplementEffect =
    "After the computation, the results show the new Well-Days and the difference from your first "
    "result. In \"Diet Analysis\" the top lines give the Well-Days of the diet plus supplements, "
    "and \"Nutrient Analysis\" shows which nutrients gained. A supplement mostly lowers the risk "
    "of its own nutrient, but it also leaves less to gain from the others, so the total gain can "
    "be smaller than expected. Try one supplement at a time to see what each one is worth.";

// ---- The pages ---------------------------------------------------------------------------------

constexpr TourPageText kEmptyPage{};

constexpr TourPageText kDemoPage1{
    kWelcomeHeading,
    {kWhatItShowsDemo, kDemoDiets, kEntriesNeeded, kExerciseAndFitness, kDietValuation}};

constexpr TourPageText kDemoPage2{
    "THE DIET ENTRY:",
    {kDemoDietEntered, kFoodGroups, kPortionsAndSearch, kDietFigures, kDemoLibraryOptions}};

// User-mode wording for every page, indexed by page - 1; pages 3 to 10 read the same in demo.
constexpr std::array<TourPageText, kTourPageCount> kPages{{
    {kWelcomeHeading,
     {kWhatItShowsUser, kHelpTourOn, kEntriesNeeded, kExerciseAndFitness, kDietValuation}},
    {"THE DIET ENTRY:",
     {kUserDietEntered, kFoodGroups, kPortionsAndSearch, kDietFigures, kUserLibraryOptions}},
    {"REVIEWING CALORIES and ENTERING DIET SUPPLEMENTS",
     {kCaloriesReview, kWeightTargets, kProrating, kSupplements, kCheckScreenOptions}},
    {"LEARN HOW CHANGING HABITS can EXTEND WELL-DAYS",
     {kMainResults, kAllDiseasesAndAge, kGetMoreWellDays, kTryChanges, kDietAnalysisAndHelp}},
    {"LEARNING HOW to ACHIEVE a MOST HEALTHFUL DIET",
     {kNutrientsToChange, kNutrientButtons, kDietSummary, kValueOneFood, kDietAnalysisTotals}},
    {kWelcomeHeading, {kPickFood, kFoodPortions, kFoodProrating, kFoodChanges, kNextFood}},
    kEmptyPage,  // there is no page 7
    {"Well-Days Changes from Nutrients for a Diet Difference",
     {kNutrientChanges, kNutrientColumns, kNutrientHeadings, kNutrientCaveats,
      kNutrientButtonsPage8}},
    {"Well-Days Changes from Diseases from a Diet Difference",
     {kDiseaseChanges, kDiseaseWellDays, kDiseaseHeadings, kDiseaseButtons, {}}},
    {"Try out the effect of various changes in Diet Supplements",
     {kTrySupplements, kSupplementEffect, {}, {}, {}}},
}};

constexpr std::array<std::string_view, 4> kStartCaptions{
    "DIET ANALYSIS: Well-Days gained or lost from each nutrient you eat",
    "EXERCISE ANALYSIS: pulse points and calories of your weekly activity",
    "CARDIO FITNESS: your fitness tests turned into a cardiofitness ratio",
    "See how many Well-Days better diet, exercise and fitness could add",
};

constexpr ScreenSentence kScreenSentences[] = {
    {"The nutrient buttons, such as \"Sat'd Fat\", \"Sodium\", \"Calcium\" or \"Omega-3\", each "
     "open a screen on that nutrient.",
     ScreenId::AntioxidantView},
    {"There you see how your diet compares with your target and which foods of your diet or of "
     "the library hold the most of it.",
     ScreenId::AntioxidantView},
    {"\"Cholesterol\", \"Fiber\", \"Sat'd Fat\" and \"Tranfat\" open the diet cholesterol screen, "
     "which sets the effect of your diet beside your measured cholesterol.",
     ScreenId::DietCholesterolView},
    {"\"Body Weight\" relates your diet to your weight.", ScreenId::DietWeightView},
    {"\"Save this Diet Now\" stores a newly entered diet in your diet file; a saved diet cannot be "
     "changed, but a revised copy can be saved as a new diet.",
     ScreenId::DietCheck, true},
    {"\"Show Food Values\" shows the calories and nutrients of the highlighted food.",
     ScreenId::FoodValues},
    {"\"See Food Library\" lists foods in order of the amount of a nutrient they hold, and "
     "\"Recipe\" combines several foods into a new food of one serving.",
     ScreenId::NutrientSort},
    {"\"See Food Library\" lists foods in order of the amount of a nutrient they hold, and "
     "\"Recipe\" combines several foods into a new food of one serving.",
     ScreenId::Recipe},
    {"Foods you add with \"Add Food to Library\" are not kept in the demo.", ScreenId::FoodValues},
    {"\"Add Food to Library\" lets you add a food of your own with its values, and \"Recipe\" "
     "combines several foods into a new food of one serving, so that a dish you eat often can be "
     "entered in one line.",
     ScreenId::FoodValues},
    {"\"Add Food to Library\" lets you add a food of your own with its values, and \"Recipe\" "
     "combines several foods into a new food of one serving, so that a dish you eat often can be "
     "entered in one line.",
     ScreenId::Recipe},
    {"\"See Food Library\" lists foods in order of the amount of a nutrient they hold.",
     ScreenId::NutrientSort},
    {"Outside the demo, \"Record Weight and Calories\" keeps a dated record of your weight and "
     "diet calories, so you can follow your progress.",
     ScreenId::DietWeight},
    {"\"View Nutrients by Meal\" shows the fats and calories of each meal, then the key vitamins "
     "and minerals against guidelines.",
     ScreenId::FatsByMeal},
    {"\"Diet Analysis\" shows how many Well-Days a better diet could add, nutrient by nutrient.",
     ScreenId::Deficiency},
    {"In \"Diet Analysis\" the top lines show the food, its amount, and how many Well-Days "
     "better or poorer it made the diet.",
     ScreenId::Deficiency},
    {"\"Nutrient Analysis\" shows which nutrients caused the change, and \"Disease Risk "
     "Changes\" how the risk of each disease changed.",
     ScreenId::NutrientAnalysis},
    {"\"Nutrient Analysis\" shows which nutrients caused the change, and \"Disease Risk "
     "Changes\" how the risk of each disease changed.",
     ScreenId::DiseaseAnalysis},
    {"From the nutrient analysis, \"Nutrients of Food Valued\" shows the full values of the food.",
     ScreenId::NutrientAnalysis},
    {"To test another food, go back to \"Diet Entry\" on the diet analysis, remove the food you "
     "tested and add the next one.",
     ScreenId::Deficiency},
    {"In \"Diet Analysis\" the top lines give the Well-Days of the diet plus supplements, and "
     "\"Nutrient Analysis\" shows which nutrients gained.",
     ScreenId::Deficiency},
};

void cut(std::string& text, std::string_view sentence) {
  const std::size_t at = text.find(sentence);
  if (at == std::string::npos) return;
  text.erase(at, sentence.size());
  // One blank stays between the sentences around the cut; none at either end.
  if (at < text.size() && text[at] == ' ' && (at == 0 || text[at - 1] == ' ')) text.erase(at, 1);
  if (at > 0 && at == text.size() && text[at - 1] == ' ') text.erase(at - 1, 1);
}

}  // namespace

std::span<const ScreenSentence> screenSentences() {
  return kScreenSentences;
}

std::string tourAreaText(std::string_view area, const Navigator& navigator, bool demoMode) {
  std::string text(area);
  for (const ScreenSentence& s : kScreenSentences) {
    if (!navigator.available(s.tellsOf) || (demoMode && s.hiddenInDemo)) cut(text, s.sentence);
  }
  return text;
}

const TourPageText& tourPageText(int page, bool demoMode) {
  if (page < 1 || page > kTourPageCount) return kEmptyPage;
  if (demoMode && page == 1) return kDemoPage1;
  if (demoMode && page == 2) return kDemoPage2;
  return kPages[page - 1];
}

const std::array<std::string_view, 4>& startScreenCaptions() {
  return kStartCaptions;
}

}  // namespace quorvel
