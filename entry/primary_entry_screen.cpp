#include "entry/primary_entry_screen.h"

#include <cctype>
#include <string>

#include "engine/body_size.h"
#include "entry/primary_entry_calc.h"
#include "records/cp1252.h"
#include "records/date_serial.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/screen_steps.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = primary_entry_controls;
namespace m = primary_entry_messages;

namespace {

constexpr int kYoungestUser = 18;
constexpr int kOldestUser = 110;
constexpr double kMostFeet = 9;
constexpr double kMostInches = 12;
constexpr uint8_t kYoungestStartAge = 15;  // a typed start age below it counts as 14
constexpr uint8_t kEarliestStartAge = 12;  // a stored start age below it counts as 14
constexpr uint8_t kCountedStartAge = 14;
constexpr uint8_t kEarliestStopAge = 10;  // a stop age below it means "still smoking"
constexpr uint8_t kHighestCode = 4;       // exposure and environment run 1..4
constexpr std::size_t kCodeOptions = kHighestCode;
constexpr std::size_t kStateCodeLength = 2;
constexpr std::string_view kHomeCountry = "US";

// A typed text as the record holds it: Windows-1252, one byte per character.
std::string recordText(std::string_view utf8) {
  return utf8ToCp1252(utf8);
}

std::string shownText(const FixedText& member) {
  return cp1252ToUtf8(member.trimmed());
}

// A whole number as a box shows it; an unset value leaves the box empty.
std::string shownNumber(int value) {
  return value == 0 ? std::string() : std::to_string(value);
}

std::string shownSingle(float value) {
  return formatPictureSingle(value, "");
}

// The typed value of a box for a Single member; 0 when it has none that fits.
float typedSingle(std::string_view text) {
  const std::optional<float> value = typedValue<float>(text);
  return value && *value > 0 ? *value : 0.0f;
}

}  // namespace

PrimaryEntryScreen::PrimaryEntryScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                       Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  setCaptions();
  clearBoxes();
}

void PrimaryEntryScreen::setCaptions() {
  form_.setTitle(" ENTRY of PRIMARY INFORMATION on USER");
  form_.setText(c::kRequired, "Required Entries");
  form_.setText(c::kOptional, "Optional  Entries");
  form_.setText(c::kFirstNameLabel, " First Name and Middle Initial");
  form_.setText(c::kLastNameLabel, "Last Name");
  form_.setText(c::kSexLabel, "Sex  (M or F)");
  form_.setText(c::kAgeLabel, "Age Now");
  form_.setText(c::kHeightLabel, " Height without shoes");
  form_.setText(c::kFeetInchesLabel, "   Feet        Inches ");
  form_.setText(c::kWeightLabel, " Weight Now      in lbs");
  form_.setText(c::kEverSmokedLabel, "Did you EVER       Smoke?");
  form_.setText(c::kSmokeYes, "Yes");
  form_.setText(c::kSmokeNo, "No");
  form_.setText(c::kSexMale, "M");
  form_.setText(c::kSexFemale, "F");
  for (std::size_t i = 0; i < kCodeOptions; ++i) {
    const std::string code = std::to_string(i + 1);
    for (const auto* options : {&c::kInhaleOptions, &c::kSecondhandOptions,
                                &c::kEnvironmentOptions}) {
      form_.setText((*options)[i], code);
    }
  }
  form_.setText(c::kCigarettesLabel, "    Usual No Cigarettes/Day?");
  form_.setText(c::kCigarsPipesLabel, "Usual No Cigars and       Pipes Smoked?");
  form_.setText(c::kAgeStartedLabel, "Age Smoking was Started-");
  form_.setText(c::kAgeStoppedLabel, "If Stopped, Age         Stopped");
  form_.setText(c::kInhaleLabel, "Amount Inhaled as 1=Slight; 2=Avg; 3=Moderate; 4=Deep");
  form_.setText(c::kSecondhandLabel,
                "Exposed to Smoke of Others during much of Life?  Enter:     1=None;  2 = "
                "Average;   3 = Fair Amount;  4 = Quite a Bit-");
  form_.setText(c::kEnvironmentLabel, "Usual Environment Lived (occupation and residence)");
  form_.setText(c::kEnvironmentCodesLabel,
                "Enter a Number as 1 = Rural;  2 = Suburban;     3 = Suburban/Urban;  4 = "
                "Urban/Industrial--");
  form_.setText(c::kActiveHoursLabel,
                "Usual Hours/day HOME standing and moving about as cooking, housework, "
                "gardening, tasks, etc and  ON JOB standing, short walks, as mechanic, clerk etc.");
  form_.setText(c::kHomeHoursLabel, "At Home");
  form_.setText(c::kJobHoursLabel, "On Job");
  form_.setText(c::kHoursNote,
                "Use fractions of hours as 2.5 if needed.  Do not include here time spent "
                "exercising");
  form_.setText(c::kStreetLabel, "Street Address");
  form_.setText(c::kCityLabel, "City");
  form_.setText(c::kStateLabel, "State");
  form_.setText(c::kZipLabel, "Zip Code");
  form_.setText(c::kEmailLabel, "E-Mail Address");
  form_.setText(c::kPhoneLabel, "Phone No*");
  form_.setText(c::kCountryLabel, "Country (if not US)");
  form_.setText(c::kContinue, "Continue");
}

// The boxes as a fresh window shows them: empty, the country preset to "US".
void PrimaryEntryScreen::clearBoxes() {
  for (const char* box :
       {c::kFirstName, c::kLastName, c::kAge, c::kFeet, c::kInches, c::kWeight, c::kCigarettes,
        c::kCigarsPipes, c::kAgeStarted, c::kAgeStopped, c::kHomeHours, c::kJobHours, c::kStreet,
        c::kCity, c::kState, c::kZip, c::kEmail, c::kPhone}) {
    form_.setText(box, "");
  }
  form_.setChecked(c::kSexMale, false);
  form_.setChecked(c::kSexFemale, false);
  selectCode(c::kInhaleOptions, 0);
  selectCode(c::kSecondhandOptions, 0);
  selectCode(c::kEnvironmentOptions, 0);
  form_.setText(c::kCountry, std::string(kHomeCountry));
  form_.setChecked(c::kSmokeYes, false);
  form_.setChecked(c::kSmokeNo, false);
  enableSmokingDetails(true);
}

void PrimaryEntryScreen::life3entry1calc() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  clearBoxes();
  if (session_.CurrentUserNumber > 0) fillBoxes();
}

void PrimaryEntryScreen::fillBoxes() {
  const UserRecord& user = session_.CurrentUser;
  form_.setText(c::kFirstName, shownText(user.firstName));
  form_.setText(c::kLastName, shownText(user.lastName));
  form_.setText(c::kWeight, shownNumber(user.weightLb));
  const std::string sex = user.sexCode.trimmed();
  form_.setChecked(c::kSexMale, sex == "M");
  form_.setChecked(c::kSexFemale, sex == "F");
  form_.setText(c::kAge, shownNumber(user.ageNow));
  fillSmoking();
  fillSurroundings();
  if (user.heightIn > 0) {
    const FeetInches height = splitHeight(user.heightIn);
    form_.setText(c::kFeet, std::to_string(height.feet));
    form_.setText(c::kInches, formatPictureSingle(height.inches, "#0.##"));
  }
  if (user.homeActiveHours > 0) form_.setText(c::kHomeHours, shownSingle(user.homeActiveHours));
  if (user.jobActiveHours > 0) form_.setText(c::kJobHours, shownSingle(user.jobActiveHours));
}

void PrimaryEntryScreen::fillSmoking() {
  const UserRecord& user = session_.CurrentUser;
  if (user.everSmoked == -1) {
    form_.setChecked(c::kSmokeYes, true);
    enableSmokingDetails(true);
  } else if (user.everSmoked == 0) {
    form_.setChecked(c::kSmokeNo, true);
    enableSmokingDetails(false);
  }
  if (user.cigarettesPerDay <= 0) return;
  form_.setText(c::kCigarettes, shownSingle(user.cigarettesPerDay));
  form_.setText(c::kCigarsPipes, shownNumber(user.cigarsPipesPerDay));
  form_.setText(c::kAgeStarted, shownNumber(user.ageStartedSmoking));
  selectCode(c::kInhaleOptions, user.inhaleAmount);
  // Both still-smoking codes leave the stop-age box empty.
  if (!isStillSmokingCode(user.ageStoppedSmoking)) {
    form_.setText(c::kAgeStopped, shownNumber(user.ageStoppedSmoking));
  }
}

void PrimaryEntryScreen::fillSurroundings() {
  const UserRecord& user = session_.CurrentUser;
  selectCode(c::kSecondhandOptions, user.secondhandSmoke);
  selectCode(c::kEnvironmentOptions, user.environmentCode);
  form_.setText(c::kStreet, shownText(user.streetAddress));
  form_.setText(c::kCity, shownText(user.city));
  form_.setText(c::kState, shownText(user.stateCode));
  // A country of the person's own is shown even without a state, so that
  // "Continue" keeps it.
  if (!user.country.trimmed().empty()) form_.setText(c::kCountry, shownText(user.country));
  form_.setText(c::kZip, shownText(user.zipCode));
  form_.setText(c::kEmail, shownText(user.email));
  form_.setText(c::kPhone, shownText(user.phone));
}

void PrimaryEntryScreen::enableSmokingDetails(bool enabled) {
  for (const char* control : c::kSmokingDetails) form_.setEnabled(control, enabled);
}

// The option of `code` chosen, the others cleared; a code outside 1..4 chooses none.
void PrimaryEntryScreen::selectCode(const CodeOptions& options, uint8_t code) {
  for (std::size_t i = 0; i < options.size(); ++i) form_.setChecked(options[i], code == i + 1);
}

bool PrimaryEntryScreen::storeByte(std::string_view control, std::string_view text,
                                   uint8_t& member) {
  return storeTyped(ui_, form_, control, text, member, m::kEntryError);
}

// ---- typing ---------------------------------------------------------------

// The age in whole years; the date of birth follows it (today that many
// calendar years ago). An age beyond a Byte changes neither.
void PrimaryEntryScreen::ageChanged(std::string_view text) {
  const std::optional<uint8_t> age = typedValue<uint8_t>(text);
  if (!age) {
    ui_.message(m::kEntryError, kMessageTitle);
    form_.setText(c::kAge, "");
    return;
  }
  session_.CurrentUser.ageNow = *age;
  session_.CurrentUser.birthDate = addYears(nowSerial(), -static_cast<int>(*age));
}

void PrimaryEntryScreen::weightChanged(std::string_view text) {
  storeNonNegative(ui_, form_, c::kWeight, text, session_.CurrentUser.weightLb);
}

void PrimaryEntryScreen::cigarettesChanged(std::string_view text) {
  storeNonNegative(ui_, form_, c::kCigarettes, text, session_.CurrentUser.cigarettesPerDay);
}

void PrimaryEntryScreen::cigarsPipesChanged(std::string_view text) {
  storeByte(c::kCigarsPipes, text, session_.CurrentUser.cigarsPipesPerDay);
}

// A start age above the present age is refused and the stored one kept; a
// start age below 15 is counted as 14.
void PrimaryEntryScreen::ageStartedChanged(std::string_view text) {
  UserRecord& user = session_.CurrentUser;
  uint8_t age = 0;
  if (!storeByte(c::kAgeStarted, text, age)) {
    user.ageStartedSmoking = 0;
    return;
  }
  if (age > user.ageNow) {
    ui_.message("ERROR:  Age is above present age", kMessageTitle);
    return;
  }
  user.ageStartedSmoking = age < kYoungestStartAge ? kCountedStartAge : age;
}

// A stop age above the present age is pointed out but stored all the same; a
// stop age below 10 (an empty box too) means "still smoking".
void PrimaryEntryScreen::ageStoppedChanged(std::string_view text) {
  UserRecord& user = session_.CurrentUser;
  uint8_t age = 0;
  if (!storeByte(c::kAgeStopped, text, age)) {
    user.ageStoppedSmoking = 0;
    return;
  }
  if (age > user.ageNow) ui_.message("ERROR:  Entered age is above present age", kMessageTitle);
  user.ageStoppedSmoking = age < kEarliestStopAge ? kStillSmokingAge : age;
}

void PrimaryEntryScreen::homeHoursChanged(std::string_view text) {
  storeNonNegative(ui_, form_, c::kHomeHours, text, session_.CurrentUser.homeActiveHours);
}

void PrimaryEntryScreen::jobHoursChanged(std::string_view text) {
  storeNonNegative(ui_, form_, c::kJobHours, text, session_.CurrentUser.jobActiveHours);
}

void PrimaryEntryScreen::streetChanged(std::string_view text) {
  session_.CurrentUser.streetAddress.assign(recordText(text));
}

void PrimaryEntryScreen::cityChanged(std::string_view text) {
  session_.CurrentUser.city.assign(recordText(text));
}

// Kept trimmed and upper-cased ("ny " becomes "NY").
void PrimaryEntryScreen::stateChanged(std::string_view text) {
  std::string state = trimBlanks(recordText(text));
  for (char& ch : state) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  session_.CurrentUser.stateCode.assign(state);
}

void PrimaryEntryScreen::zipChanged(std::string_view text) {
  session_.CurrentUser.zipCode.assign(recordText(text));
}

void PrimaryEntryScreen::emailChanged(std::string_view text) {
  session_.CurrentUser.email.assign(recordText(text));
}

void PrimaryEntryScreen::phoneChanged(std::string_view text) {
  session_.CurrentUser.phone.assign(recordText(text));
}

// Any country typed is kept; "Continue" makes an empty one "US".
void PrimaryEntryScreen::countryChanged(std::string_view text) {
  session_.CurrentUser.country.assign(recordText(text));
}

// ---- coded entries ------------------------------------------------------------

void PrimaryEntryScreen::sexClicked(char letter) {
  session_.CurrentUser.sexCode.assign(std::string(1, letter));
}

void PrimaryEntryScreen::inhaleClicked(uint8_t code) {
  session_.CurrentUser.inhaleAmount = code;
}

void PrimaryEntryScreen::secondhandClicked(uint8_t code) {
  session_.CurrentUser.secondhandSmoke = code;
}

void PrimaryEntryScreen::environmentClicked(uint8_t code) {
  session_.CurrentUser.environmentCode = code;
}

// ---- smoking choice ---------------------------------------------------------

// The boxes come back with what they show: a count typed before "No" counts again.
void PrimaryEntryScreen::smokeYesClicked() {
  session_.CurrentUser.everSmoked = -1;
  session_.CurrentUser.cigarettesPerDay = typedSingle(form_.text(c::kCigarettes));
  enableSmokingDetails(true);
}

// A person who never smoked smokes no cigarettes, whatever the disabled box still shows.
void PrimaryEntryScreen::smokeNoClicked() {
  session_.CurrentUser.everSmoked = 0;
  session_.CurrentUser.cigarettesPerDay = 0;
  enableSmokingDetails(false);
}

// ---- "Continue" ----------------------------------------------------------------

void PrimaryEntryScreen::continueClicked() {
  const char* failure = acceptIdentity();
  if (failure == nullptr) failure = acceptHeightAndWeight();
  if (failure == nullptr) failure = acceptSmoking();
  if (failure == nullptr) {
    computeCalories();
    failure = acceptSurroundings();
  }
  if (failure != nullptr) {
    ui_.message(failure, kMessageTitle);
    return;
  }
  computeBodySize(session_.CurrentUser, session_.Body);
  const Status saved = saveCurrentUser(session_);
  if (!saved.ok()) {
    ui_.message(saved.message(), kMessageTitle);
    return;
  }
  handOver();
}

// Names (stored trimmed), sex and age.
const char* PrimaryEntryScreen::acceptIdentity() {
  UserRecord& user = session_.CurrentUser;
  const std::string first = trimBlanks(recordText(form_.text(c::kFirstName)));
  user.firstName.assign(first);
  if (first.size() < 3) return "Error:  You must enter a first name of 3 or more letters";
  const std::string last = trimBlanks(recordText(form_.text(c::kLastName)));
  user.lastName.assign(last);
  if (last.size() < 2) return "ERROR:  You must enter a last name of 2 or more letters";
  const std::string sex = user.sexCode.trimmed();
  if (sex != "F" && sex != "M") return "ERROR:  You must enter gender";
  if (user.ageNow == 0 || user.ageNow > kOldestUser) {
    return "ERROR:   You must enter a correct age now";
  }
  if (user.ageNow < kYoungestUser) return "ERROR:  You must be at least age 18 to use Quorvel";
  return nullptr;
}

// Height in feet and inches (a whole number of feet needs an inch entry too)
// and a weight the person can have.
const char* PrimaryEntryScreen::acceptHeightAndWeight() {
  UserRecord& user = session_.CurrentUser;
  const double feet = Val(form_.text(c::kFeet));
  const double inches = Val(form_.text(c::kInches));
  if (feet > kMostFeet || inches > kMostInches || feet < 0 || inches < 0) {
    return "Error:  Please recheck your height entry";
  }
  user.heightIn = heightFromFeetInches(feet, inches);
  if (user.heightIn == 0 || feet == 0 || inches == 0) {
    return "ERROR   You must enter height in feet and inches";
  }
  if (!bodyWeightAccepted(user.weightLb, user.ageNow)) return m::kBodyWeight;
  return nullptr;
}

const char* PrimaryEntryScreen::acceptSmoking() {
  UserRecord& user = session_.CurrentUser;
  const bool yes = form_.checked(c::kSmokeYes);
  if (!yes && !form_.checked(c::kSmokeNo)) return "ERROR:  You must check the smoking Yes or No";
  if (yes && user.cigarettesPerDay == 0) {
    return "ERROR: A smoker must enter cigarettes per day smoked";
  }
  user.everSmoked = yes ? -1 : 0;
  user.cigarettesPerDay = yes ? typedSingle(form_.text(c::kCigarettes)) : 0.0f;
  if (user.cigarettesPerDay > 0) return acceptSmokingDetails();
  return nullptr;
}

// Start age, stop age (either still-smoking code passes), amount inhaled, and
// in a what-if trial no start before the present age.
const char* PrimaryEntryScreen::acceptSmokingDetails() {
  UserRecord& user = session_.CurrentUser;
  if (user.ageStartedSmoking == 0) return "ERROR:  You must enter age at starting to smoke";
  if (user.ageStartedSmoking < kEarliestStartAge) user.ageStartedSmoking = kCountedStartAge;
  if (user.ageStoppedSmoking > user.ageNow && !isStillSmokingCode(user.ageStoppedSmoking)) {
    return "ERROR:  Age Smoking stopped should be at or below present age";
  }
  if (user.ageStoppedSmoking < kEarliestStopAge) user.ageStoppedSmoking = kStillSmokingAge;
  if (user.inhaleAmount == 0) return " ERROR:   You should enter estimate of amount inhaled";
  // A coded box like the exposure and environment ones: a typo of 9 for 2
  // would multiply the smoking risks many times over.
  if (user.inhaleAmount > kHighestCode) {
    return "ERROR: You must enter estimate of amount inhaled, 1 to 4";
  }
  if (session_.WhatIfMode && user.ageStartedSmoking < user.ageNow) {
    return "ERROR: Start smoking age cannot be lower than present age on testing a habit change";
  }
  return nullptr;
}

// Basal calories per day and the body size from the accepted entries.
void PrimaryEntryScreen::computeCalories() {
  if (const std::optional<int16_t> basal = entryBasalCalories(session_.CurrentUser)) {
    session_.BasalCalories = *basal;
  }
  computeBodySize(session_.CurrentUser, session_.Body);
}

// Exposure to smoke, surroundings, the country, the state code and the hours at home.
const char* PrimaryEntryScreen::acceptSurroundings() {
  UserRecord& user = session_.CurrentUser;
  if (user.secondhandSmoke == 0 || user.secondhandSmoke > kHighestCode) {
    return "ERROR: You must enter estimate of exposure to smoke, 1 to 4";
  }
  if (user.environmentCode == 0 || user.environmentCode > kHighestCode) {
    return "ERROR: You must enter estimate of environment lived in, 1 to 4";
  }
  if (user.country.trimmed().empty()) user.country.assign(kHomeCountry);
  if (trimBlanks(recordText(form_.text(c::kState))).size() > kStateCodeLength) {
    return "Please enter 2 letter code for State only";
  }
  if (user.homeActiveHours == 0) {
    return "ERROR:  You must enter hours per day standing and walking about at home. Also "
           "enter job hours if you have a job";
  }
  return nullptr;
}

void PrimaryEntryScreen::handOver() {
  leaveScreen(session_, form_, navigator_, ScreenId::Exercise);
}

}  // namespace quorvel
