// The primary-information screen (Life3Entry1): the first screen of the entry
// chain. Takes the person's name, sex, age, height, weight, smoking history,
// exposure to smoke, surroundings, active hours and an optional address into
// CurrentUser, checks them on "Continue", works out the basal calories and the
// body size, saves the user and goes on to the exercise screen.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "entry/typed_entry.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace primary_entry_controls {
inline constexpr const char* kRequired = "lblRequired";
inline constexpr const char* kOptional = "lblOptional";
inline constexpr const char* kFirstNameLabel = "lblFirstName";
inline constexpr const char* kFirstName = "txtFirstName";
inline constexpr const char* kLastNameLabel = "lblLastName";
inline constexpr const char* kLastName = "txtLastName";
inline constexpr const char* kSexLabel = "lblSex";
// Sex and the 1-to-4 codes are chosen among option buttons that store the same codes.
inline constexpr const char* kSexMale = "optSexM";
inline constexpr const char* kSexFemale = "optSexF";
inline constexpr const char* kAgeLabel = "lblAge";
inline constexpr const char* kAge = "txtAge";
inline constexpr const char* kHeightLabel = "lblHeight";
inline constexpr const char* kFeetInchesLabel = "lblFeetInches";
inline constexpr const char* kFeet = "txtFeet";
inline constexpr const char* kInches = "txtInches";
inline constexpr const char* kWeightLabel = "lblWeight";
inline constexpr const char* kWeight = "txtWeight";
inline constexpr const char* kSmokingFrame = "fraSmoking";
inline constexpr const char* kEverSmokedLabel = "lblEverSmoked";
inline constexpr const char* kSmokeYes = "optSmokeYes";
inline constexpr const char* kSmokeNo = "optSmokeNo";
inline constexpr const char* kCigarettesLabel = "lblCigarettes";
inline constexpr const char* kCigarettes = "txtCigarettes";
inline constexpr const char* kCigarsPipesLabel = "lblCigarsPipes";
inline constexpr const char* kCigarsPipes = "txtCigarsPipes";
inline constexpr const char* kAgeStartedLabel = "lblAgeStarted";
inline constexpr const char* kAgeStarted = "txtAgeStarted";
inline constexpr const char* kAgeStoppedLabel = "lblAgeStopped";
inline constexpr const char* kAgeStopped = "txtAgeStopped";
inline constexpr const char* kInhaleLabel = "lblInhale";
inline constexpr std::array<const char*, 4> kInhaleOptions = {"optInhale1", "optInhale2",
                                                               "optInhale3", "optInhale4"};
inline constexpr const char* kSecondhandLabel = "lblSecondhand";
inline constexpr std::array<const char*, 4> kSecondhandOptions = {
    "optSecondhand1", "optSecondhand2", "optSecondhand3", "optSecondhand4"};
inline constexpr const char* kEnvironmentLabel = "lblEnvironment";
inline constexpr const char* kEnvironmentCodesLabel = "lblEnvironmentCodes";
inline constexpr std::array<const char*, 4> kEnvironmentOptions = {
    "optEnvironment1", "optEnvironment2", "optEnvironment3", "optEnvironment4"};
inline constexpr const char* kActiveHoursLabel = "lblActiveHours";
inline constexpr const char* kHomeHoursLabel = "lblHomeHours";
inline constexpr const char* kHomeHours = "txtHomeHours";
inline constexpr const char* kJobHoursLabel = "lblJobHours";
inline constexpr const char* kJobHours = "txtJobHours";
inline constexpr const char* kHoursNote = "lblHoursNote";
inline constexpr const char* kStreetLabel = "lblStreet";
inline constexpr const char* kStreet = "txtStreet";
inline constexpr const char* kCityLabel = "lblCity";
inline constexpr const char* kCity = "txtCity";
inline constexpr const char* kStateLabel = "lblState";
inline constexpr const char* kState = "txtState";
inline constexpr const char* kZipLabel = "lblZip";
inline constexpr const char* kZip = "txtZip";
inline constexpr const char* kEmailLabel = "lblEmail";
inline constexpr const char* kEmail = "txtEmail";
inline constexpr const char* kPhoneLabel = "lblPhone";
inline constexpr const char* kPhone = "txtPhone";
inline constexpr const char* kCountryLabel = "lblCountry";
inline constexpr const char* kCountry = "txtCountry";
inline constexpr const char* kContinue = "cmdContinue";

// The five smoking entries and their labels, enabled only for a person who ever smoked.
inline constexpr std::array<const char*, 13> kSmokingDetails = {
    kCigarettesLabel, kCigarettes,       kCigarsPipesLabel, kCigarsPipes,      kAgeStartedLabel,
    kAgeStarted,      kAgeStoppedLabel,  kAgeStopped,       kInhaleLabel,      kInhaleOptions[0],
    kInhaleOptions[1], kInhaleOptions[2], kInhaleOptions[3]};
}  // namespace primary_entry_controls

namespace primary_entry_messages {
// A typed number its member cannot hold (or a negative count, weight or hours).
inline constexpr const char* kEntryError = "Entry Error noted.  Please Check and Re-Enter";
inline constexpr const char* kBodyWeight = "ERROR:  You must enter recent body weight in pounds";
}  // namespace primary_entry_messages

// Stores a typed count, weight or number of hours: the member's type range
// and never negative. Otherwise tells the person, empties the box and stores 0.
template <typename T>
bool storeNonNegative(ui::Ui& ui, ui::FormView& form, std::string_view control,
                      std::string_view text, T& member) {
  const std::optional<T> value = typedValue<T>(text);
  if (value && *value >= 0) {
    member = *value;
    return true;
  }
  ui.message(primary_entry_messages::kEntryError, kMessageTitle);
  form.setText(control, "");
  member = 0;
  return false;
}

class PrimaryEntryScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::PrimaryEntry;
  // The message of a typed entry the screen cannot take: out of range, or no number.
  static constexpr const char* kEntryError = primary_entry_messages::kEntryError;

  PrimaryEntryScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // Sizes the window and fills the boxes from CurrentUser.
  void life3entry1calc();
  void prepare() override { life3entry1calc(); }

  // Typing: each stores its member as the text changes.
  void ageChanged(std::string_view text);
  void weightChanged(std::string_view text);
  void cigarettesChanged(std::string_view text);
  void cigarsPipesChanged(std::string_view text);
  void ageStartedChanged(std::string_view text);
  void ageStoppedChanged(std::string_view text);
  void homeHoursChanged(std::string_view text);
  void jobHoursChanged(std::string_view text);
  void streetChanged(std::string_view text);
  void cityChanged(std::string_view text);
  void stateChanged(std::string_view text);
  void zipChanged(std::string_view text);
  void emailChanged(std::string_view text);
  void phoneChanged(std::string_view text);
  void countryChanged(std::string_view text);

  // The coded entries: 'M' or 'F'; codes 1 to 4.
  void sexClicked(char letter);
  void inhaleClicked(uint8_t code);
  void secondhandClicked(uint8_t code);
  void environmentClicked(uint8_t code);

  // "Did you EVER Smoke?"
  void smokeYesClicked();
  void smokeNoClicked();

  // Checks the entries in order, shows the first failure; otherwise computes,
  // saves and opens the exercise screen.
  void continueClicked();

 private:
  void setCaptions();
  void clearBoxes();
  void fillBoxes();
  void fillSmoking();
  void fillSurroundings();
  void enableSmokingDetails(bool enabled);
  using CodeOptions = std::array<const char*, 4>;
  void selectCode(const CodeOptions& options, uint8_t code);
  bool storeByte(std::string_view control, std::string_view text, uint8_t& member);

  // The steps of "Continue"; each returns the first failure's message.
  const char* acceptIdentity();
  const char* acceptHeightAndWeight();
  const char* acceptSmoking();
  const char* acceptSmokingDetails();
  const char* acceptSurroundings();
  void computeCalories();
  void handOver();

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
};

}  // namespace quorvel
