#include "shell/tour_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// A sentence ends with '.', '!' or '?' followed by a blank or the end of the text, so that
// "0.5" or a quoted caption such as "Get More Well-Days!" inside a sentence does not count.
int sentenceCount(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool atEnd = i + 1 == text.size() || text[i + 1] == ' ';
    if ((c == '.' || c == '!' || c == '?') && atEnd) ++count;
  }
  return count;
}

// Printable ASCII only: no curly quotes, dashes or other bytes that fixed-pitch lists and
// printers would garble, and no control characters.
bool isPlainAscii(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7E) return false;
  }
  return true;
}

const std::string kWelcome = "WELCOME to the QUORVEL PROGRAM" + std::string(22, ' ');

struct PageCase {
  int page;
  std::string heading;
  int visibleAreas;
};

const PageCase kPageCases[] = {
    {1, kWelcome, 5},
    {2, "THE DIET ENTRY:", 5},
    {3, "REVIEWING CALORIES and ENTERING DIET SUPPLEMENTS", 5},
    {4, "LEARN HOW CHANGING HABITS can EXTEND WELL-DAYS", 5},
    {5, "LEARNING HOW to ACHIEVE a MOST HEALTHFUL DIET", 5},
    {6, kWelcome, 5},
    {8, "Well-Days Changes from Nutrients for a Diet Difference", 5},
    {9, "Well-Days Changes from Diseases from a Diet Difference", 4},
    {10, "Try out the effect of various changes in Diet Supplements", 2},
};

TEST(TourTextsTest, EveryPageHasItsHeadingAndVisibleAreasInBothModes) {
  for (const bool demo : {false, true}) {
    for (const PageCase& c : kPageCases) {
      SCOPED_TRACE("page " + std::to_string(c.page) + (demo ? " demo" : " user"));
      const TourPageText& text = tourPageText(c.page, demo);
      EXPECT_EQ(text.heading, c.heading);
      for (int area = 0; area < kTourTextAreas; ++area) {
        SCOPED_TRACE("area " + std::to_string(area + 1));
        const std::string_view body = text.areas[area];
        if (area >= c.visibleAreas) {
          EXPECT_TRUE(body.empty());
          continue;
        }
        ASSERT_FALSE(body.empty());
        EXPECT_TRUE(isPlainAscii(body));
        const int sentences = sentenceCount(body);
        EXPECT_GE(sentences, 3);
        EXPECT_LE(sentences, 7);
        // A text that stops mid-sentence was cut when it was edited.
        EXPECT_NE(std::string_view(".!?").find(body.back()), std::string_view::npos);
      }
    }
  }
}

TEST(TourTextsTest, MissingAndOutOfRangePagesAreEmpty) {
  for (const int page : {-1, 0, 7, 11, 255}) {
    for (const bool demo : {false, true}) {
      const TourPageText& text = tourPageText(page, demo);
      EXPECT_TRUE(text.heading.empty()) << page;
      for (const std::string_view area : text.areas) EXPECT_TRUE(area.empty()) << page;
    }
  }
}

TEST(TourTextsTest, OnlyPagesOneAndTwoChangeWithTheMode) {
  for (int page = 1; page <= kTourPageCount; ++page) {
    const TourPageText& user = tourPageText(page, false);
    const TourPageText& demo = tourPageText(page, true);
    if (page <= 2) {
      EXPECT_NE(user.areas, demo.areas) << page;
    } else {
      EXPECT_EQ(user.areas, demo.areas) << page;
    }
  }
}

TEST(TourTextsTest, StartScreenCaptionsAreShortPlainTexts) {
  for (const std::string_view caption : startScreenCaptions()) {
    EXPECT_FALSE(caption.empty());
    EXPECT_LE(caption.size(), 80u) << caption;
    EXPECT_TRUE(isPlainAscii(caption)) << caption;
  }
}

// A navigator whose build lacks the listed screens.
class Lacking : public Navigator {
 public:
  explicit Lacking(std::vector<ScreenId> lacking) : lacking_(std::move(lacking)) {}
  void open(ScreenId) override {}
  void hide(ScreenId) override {}
  bool available(ScreenId s) const override {
    return std::find(lacking_.begin(), lacking_.end(), s) == lacking_.end();
  }

 private:
  std::vector<ScreenId> lacking_;
};

// Every sentence that tells of a screen is on some page; with its screen
// missing it is cut cleanly (no doubled or dangling blank), and with every
// screen there the texts are whole.
TEST(TourTextsTest, SentencesOfMissingScreensAreCut) {
  for (const ScreenSentence& s : screenSentences()) {
    bool found = false;
    for (int page = 1; page <= kTourPageCount; ++page) {
      for (const bool demo : {false, true}) {
        for (const std::string_view area : tourPageText(page, demo).areas) {
          if (area.find(s.sentence) == std::string_view::npos) continue;
          found = true;
          EXPECT_EQ(tourAreaText(area, Lacking({}), false), area);
          const std::string cut = s.hiddenInDemo ? tourAreaText(area, Lacking({}), true)
                                                 : tourAreaText(area, Lacking({s.tellsOf}), false);
          EXPECT_EQ(cut.find(s.sentence), std::string::npos) << s.sentence;
          if (area.find("  ") == std::string_view::npos) {
            EXPECT_EQ(cut.find("  "), std::string::npos) << cut;
          }
          EXPECT_TRUE(cut.empty() || (cut.front() != ' ' && cut.back() != ' ')) << cut;
        }
      }
    }
    EXPECT_TRUE(found) << s.sentence;
  }
}

// The diet analysis page names the nutrient buttons only when their views
// are in the build; the rest of the page stays.
TEST(TourTextsTest, TheDietAnalysisPageNamesOnlyNutrientButtonsThatOpenAView) {
  const Lacking views({ScreenId::AntioxidantView, ScreenId::CalciumMagnesiumView,
                       ScreenId::DietCholesterolView, ScreenId::FolicAcidView,
                       ScreenId::GlycemicView, ScreenId::LycopeneLuteinView, ScreenId::Omega3View,
                       ScreenId::PotassiumSodiumView, ScreenId::DietWeightView});
  std::string page;
  for (const std::string_view area : tourPageText(5, false).areas) {
    page += tourAreaText(area, views, false) + "\n";
  }
  for (const char* caption : {"\"Sat'd Fat\"", "\"Omega-3\"", "\"Tranfat\"", "\"Body Weight\""}) {
    EXPECT_EQ(page.find(caption), std::string::npos) << caption;
  }
  EXPECT_NE(page.find("\"Print Out Summary\""), std::string::npos);
  EXPECT_NE(page.find("\"Diet Entry\""), std::string::npos);
}

// With every screen still to come missing, no page names a button of one of
// them, nor in the demo a button the demo hides.
TEST(TourTextsTest, NoPageNamesAButtonOfAMissingScreen) {
  const Lacking build({ScreenId::FoodValues, ScreenId::Recipe, ScreenId::DietWeight,
                       ScreenId::FatsByMeal, ScreenId::NutrientSort, ScreenId::Deficiency,
                       ScreenId::DietSummary, ScreenId::DiseaseAnalysis,
                       ScreenId::NutrientAnalysis});
  // Pages 5, 8 and 9 belong to those screens and open only from them.
  for (const int page : {1, 2, 3, 4, 6, 10}) {
    for (const bool demo : {false, true}) {
      for (const std::string_view area : tourPageText(page, demo).areas) {
        const std::string text = tourAreaText(area, build, demo);
        for (const char* caption :
             {"\"Show Food Values\"", "\"See Food Library\"", "\"Recipe\"",
              "\"Add Food to Library\"", "\"Record Weight and Calories\"",
              "\"View Nutrients by Meal\"", "\"Diet Analysis\"", "\"Nutrient Analysis\"",
              "\"Disease Risk Changes\"", "\"Nutrients of Food Valued\""}) {
          EXPECT_EQ(text.find(caption), std::string::npos) << page << ": " << caption;
        }
        // The demo hides the save button of the check screen.
        if (demo) {
          EXPECT_EQ(text.find("\"Save this Diet Now\""), std::string::npos) << page;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quorvel
