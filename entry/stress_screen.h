// The stress and motor-vehicle screen (Form21Stress): seven behaviour and
// life-event answers that make up the stress score, and the user's driving
// (miles per year, vehicle, seat belt, cell phone, speed). Every question is a
// set of option buttons; only the miles and the number of divorces are typed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "records/user_record.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace stress_controls {

// One option button: its object name, caption and the code it stores.
struct Choice {
  const char* option;
  const char* caption;
  uint8_t code;
};

// One question: the frame it sits in, the frame's caption label (nullptr for
// the second column of a shared frame), the member it sets and the code stored
// when the member is 0 as the screen is prepared (0: nothing is selected).
struct Question {
  const char* frame;
  const char* captionLabel;
  const char* caption;
  uint8_t UserRecord::*member;
  uint8_t whenZero;
  std::span<const Choice> choices;
};

inline constexpr Choice kWalkChoices[] = {{"optWalk1", "Slowly", 1},
                                          {"optWalk2", "Moderately", 2},
                                          {"optWalk3", "Fairly Fast", 3},
                                          {"optWalk4", "Quite Fast", 4}};
inline constexpr Choice kEatChoices[] = {{"optEat1", "Slowly", 1},
                                         {"optEat2", "Moderately", 2},
                                         {"optEat3", "Fairly Fast", 3},
                                         {"optEat4", "Quite Fast", 4}};
inline constexpr Choice kSpeakChoices[] = {{"optSpeak1", "Slowly", 1},
                                           {"optSpeak2", "Moderately", 2},
                                           {"optSpeak3", "Fairly Fast", 3},
                                           {"optSpeak4", "Quite Fast", 4}};
inline constexpr Choice kJobChoices[] = {{"optJob1", "Usually Calm", 1},
                                         {"optJob2", "Work Fairly Hard", 2},
                                         {"optJob3", "Quite Ambitious", 3},
                                         {"optJob4", "Very Aggressive", 4}};
inline constexpr Choice kSpouseChoices[] = {{"optSpouse1", "Excellent", 1},
                                            {"optSpouse2", "No Spouse ", 2},
                                            {"optSpouse3", "Some Stress", 3},
                                            {"optSpouse4", "Very Stressful", 4}};
inline constexpr Choice kTrafficChoices[] = {{"optTraffic1", "Usually Calm", 1},
                                             {"optTraffic2", "Bit Impatient", 2},
                                             {"optTraffic3", "Quite Impatient", 3},
                                             {"optTraffic4", "Angry", 4}};
inline constexpr Choice kWidowedChoices[] = {{"optWidowedNo", "No", 1},
                                             {"optWidowedYes", "Yes", 3}};
inline constexpr Choice kVehicleChoices[] = {{"optVehicle1", "SubCompact, Mini", 1},
                                             {"optVehicle2", "Small Car, SUV or Pickup", 2},
                                             {"optVehicle3", "Mid-Size Car or Piickup", 3},
                                             {"optVehicle4", "Full-Size, Large Car", 4},
                                             {"optVehicle5", "Very Large SUV, Vehicle", 5}};
inline constexpr Choice kSeatBeltChoices[] = {{"optSeatBelt1", "Rarely", 1},
                                              {"optSeatBelt2", "Occasionally", 2},
                                              {"optSeatBelt3", "Usually", 3},
                                              {"optSeatBelt4", "Always", 4}};
inline constexpr Choice kCellPhoneChoices[] = {{"optCellPhone1", "Never", 1},
                                               {"optCellPhone2", "Sometimes", 2},
                                               {"optCellPhone3", "Often", 3}};
inline constexpr Choice kTravelChoices[] = {{"optTravel1", "At or Below Limit", 1},
                                            {"optTravel2", "5-10 mph Above Limit", 2},
                                            {"optTravel3", "10-15 mph above limit", 3},
                                            {"optTravel4", "Fast as Anyone", 4}};

inline constexpr const char* kSeatBeltFrame = "fraSeatBelt";

// The questions answered by a single click, in screen order. The divorce
// question has its own controls below (it shows and hides the count box).
inline constexpr std::array<Question, 11> kQuestions{{
    {"fraWalk", "lblWalk", "Usually Walk, Move", &UserRecord::walkSpeed, 2, kWalkChoices},
    {"fraEat", "lblEat", "Eat Most Meals", &UserRecord::eatSpeed, 2, kEatChoices},
    {"fraSpeak", "lblSpeak", "Usually Speak", &UserRecord::speakSpeed, 2, kSpeakChoices},
    {"fraJob", "lblJob", "When on Job", &UserRecord::jobAttitude, 2, kJobChoices},
    {"fraSpouse", "lblSpouse", "Relations with Spouse", &UserRecord::spouseRelations, 0,
     kSpouseChoices},
    {"fraTraffic", "lblTraffic", "When Held up in Traffic", &UserRecord::trafficReaction, 2,
     kTrafficChoices},
    {"fraWidowed", "lblWidowed", "Widow or Widower?", &UserRecord::widowed, 1, kWidowedChoices},
    {"fraVehicle", "lblVehicle", "Type of Vehicle", &UserRecord::vehicleType, 3, kVehicleChoices},
    {kSeatBeltFrame, "lblSeatBelt", "Use Seat Belt     Cell Phone", &UserRecord::seatBelt, 3,
     kSeatBeltChoices},
    {kSeatBeltFrame, nullptr, nullptr, &UserRecord::cellPhone, 2, kCellPhoneChoices},
    {"fraTravel", "lblTravel", "Usually Travel", &UserRecord::travelSpeed, 2, kTravelChoices},
}};

inline constexpr const char* kDivorcedFrame = "fraDivorced";
inline constexpr const char* kDivorcedCaption = "lblDivorced";
inline constexpr const char* kDivorcedNo = "optDivorcedNo";
inline constexpr const char* kDivorcedYes = "optDivorcedYes";
inline constexpr const char* kDivorceCountLabel = "lblDivorceCount";
inline constexpr const char* kDivorceCount = "txtDivorceCount";

inline constexpr const char* kMilesLabel = "lblMiles";
inline constexpr const char* kMiles = "txtMiles";
inline constexpr const char* kThousands = "lblThousands";

inline constexpr const char* kContinue = "cmdContinue";

}  // namespace stress_controls

class StressScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::Stress;
  // The message of a typed entry the screen cannot take: out of range, or no number.
  static constexpr const char* kEntryError = "Entry Error noted.  Please Check and Re-Enter";

  StressScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // Sizes the window and shows every stored answer, storing the usual answer
  // into those never given.
  void prepare() override;

  // A click on one of the option buttons of kQuestions (by object name).
  void choiceClicked(std::string_view option);
  void divorcedYesClicked();
  void divorcedNoClicked();
  void milesChanged(std::string_view text);
  void divorceCountChanged(std::string_view text);
  // Checks the driving answers, computes the stress score, saves and opens
  // the cholesterol history. The checks warn but never keep the screen open.
  void continueClicked();

 private:
  void selectStored(const stress_controls::Question& question);
  void showDivorceCount(bool shown);
  // The first driving answer missing, as its message; nullptr when complete.
  const char* missingDrivingAnswer() const;

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
};

}  // namespace quorvel
