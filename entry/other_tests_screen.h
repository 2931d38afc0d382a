// The habits and other tests screen (Form14Othertests): blood pressure,
// medical exams, sleep, aspirin, vaccinations, periodontal disease, eye
// colour, the optional C-reactive protein value and, for men, hair condition.
// Boxes store into CurrentUser as they change, choices when clicked; the
// aspirin tablet size is taken from the choice shown when leaving.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace other_tests_controls {
inline constexpr const char* kBloodPressure = "lblBloodPressure";
inline constexpr const char* kSystolicLabel = "lblSystolic";
inline constexpr const char* kSystolic = "txtSystolic";
inline constexpr const char* kDiastolicLabel = "lblDiastolic";
inline constexpr const char* kDiastolic = "txtDiastolic";
inline constexpr const char* kSleepLabel = "lblSleep";
inline constexpr const char* kSleep = "txtSleep";

inline constexpr const char* kExamsFrame = "fraExams";
inline constexpr const char* kExamsLabel = "lblExams";
inline constexpr const char* kExamsYes = "optExamsYes";
inline constexpr const char* kExamsNo = "optExamsNo";
inline constexpr const char* kExamYearsLabel = "lblExamYears";
inline constexpr const char* kExamYears = "txtExamYears";

inline constexpr const char* kFluFrame = "fraFlu";
inline constexpr const char* kFluLabel = "lblFlu";
inline constexpr const char* kFluYes = "optFluYes";
inline constexpr const char* kFluNo = "optFluNo";
inline constexpr const char* kPneumoniaFrame = "fraPneumonia";
inline constexpr const char* kPneumoniaLabel = "lblPneumonia";
inline constexpr const char* kPneumoniaYes = "optPneumoniaYes";
inline constexpr const char* kPneumoniaNo = "optPneumoniaNo";
inline constexpr const char* kPeriodontalFrame = "fraPeriodontal";
inline constexpr const char* kPeriodontalLabel = "lblPeriodontal";
inline constexpr const char* kPeriodontalYes = "optPeriodontalYes";
inline constexpr const char* kPeriodontalNo = "optPeriodontalNo";

inline constexpr const char* kAspirinLabel = "lblAspirin";
inline constexpr const char* kAspirin = "txtAspirin";
inline constexpr const char* kTabletFrame = "fraTabletSize";
inline constexpr const char* kTabletLabel = "lblTabletSize";
inline constexpr const char* kTabletRegular = "optTabletRegular";
inline constexpr const char* kTabletBaby = "optTabletBaby";
inline constexpr const char* kAspirinYearsLabel = "lblAspirinYears";
inline constexpr const char* kAspirinYears = "txtAspirinYears";

inline constexpr const char* kCrpLabel = "lblCrp";
inline constexpr const char* kCrp = "txtCrp";

inline constexpr const char* kEyesFrame = "fraEyes";
inline constexpr const char* kEyesLabel = "lblEyes";
inline constexpr const char* kEyesBlue = "optEyesBlue";
inline constexpr const char* kEyesBrown = "optEyesBrown";
inline constexpr const char* kEyesNeither = "optEyesNeither";

inline constexpr const char* kMenOnly = "lblMenOnly";
inline constexpr const char* kHairFrame = "fraHair";
inline constexpr const char* kHairLabel = "lblHair";
inline constexpr const char* kHairFull = "optHairFull";
inline constexpr const char* kHairReceding = "optHairReceding";
inline constexpr const char* kHairBitBald = "optHairBitBald";
inline constexpr const char* kHairQuiteBald = "optHairQuiteBald";

inline constexpr const char* kAlcohol = "lblAlcohol";
inline constexpr const char* kContinue = "cmdContinue";
}  // namespace other_tests_controls

// Limits checked when leaving, mm Hg.
inline constexpr int kMaxSystolicBP = 200;
inline constexpr int kMaxDiastolicBP = 120;

class OtherTestsScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::OtherTests;
  // The message of a typed entry the screen cannot take: out of range, or no number.
  static constexpr const char* kEntryError = "AN ENTRY ERROR   PLEASE CHECK and RE-ENTER";

  OtherTestsScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // Sizes and shows the window and fills it from CurrentUser.
  void prepare() override { f14(); }
  void f14();

  void systolicChanged(std::string_view text);
  void diastolicChanged(std::string_view text);
  void sleepChanged(std::string_view text);
  void examYearsChanged(std::string_view text);
  void aspirinChanged(std::string_view text);
  void aspirinYearsChanged(std::string_view text);
  void crpChanged(std::string_view text);

  void examsClicked(bool yes);
  void fluShotsClicked(bool yes);
  void pneumoniaShotClicked(bool yes);
  void periodontalClicked(bool yes);
  // 2 regular (325 mg), 1 baby (75/81 mg); stored when leaving.
  void tabletSizeClicked(uint8_t size);
  // 1 blue or light, 2 brown or dark, 0 neither.
  void eyeColorClicked(uint8_t code);
  // 10 full hair, 12 receding, 14 bit bald, 17 quite bald.
  void hairClicked(uint8_t code);

  // Checks, saves and opens the next screen: the women's screen for a woman,
  // the stress screen otherwise, the results in what-if mode.
  void continueClicked();

 private:
  template <typename T>
  bool store(std::string_view box, std::string_view text, T& member);
  void showExams(bool yes);
  void showAspirin();
  void clearAspirinEntries();
  uint8_t chosenTabletSize() const;
  ScreenId nextScreen() const;

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
};

}  // namespace quorvel
