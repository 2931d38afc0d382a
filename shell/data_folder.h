// The data folder: where a household's own files live (the user file, the side
// files, its food library). It holds personal health data, so it is created
// readable by the owner only (0700) and every file in it 0600. The program's
// read-only files stay in the shipped folder and are read from there.
//
// Chosen in this order: the --data-dir option, the QUORVEL_DATA_DIR
// environment variable, $XDG_DATA_HOME/quorvel3, ~/.local/share/quorvel3.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "records/status.h"

namespace quorvel {

std::filesystem::path chooseDataFolder(const std::optional<std::string>& dataDirOption);

// The folder of the read-only files shipped with the program: beside the
// program in ../share/quorvel3 (build tree and installed tree alike), else
// beside the running executable (a program found through PATH or a link), else
// the share folder of the prefix the build was configured with.
std::filesystem::path findShippedDataFolder(const std::filesystem::path& programPath);

// Creates the data folder (0700, its parents as the system makes them) when
// it is missing.
Status createDataFolder(const std::filesystem::path& folder);

// Creates the data folder (0700) when missing and copies in, with mode 0600,
// the one shipped file a household may change when the data folder lacks it
// (its name in any letter case): the food library "dietrand2", to which foods
// are added. A file already there is the household's own and is never touched.
// The other shipped files (rate tables, demo people and diets, help texts) are
// never copied: the program reads them from the shipped folder, so a corrected
// one reaches every household, and a copy an earlier version left in the data
// folder stays there unread. A shipped folder that is missing is reported
// after the data folder is made.
Status prepareDataFolder(const std::filesystem::path& folder,
                         const std::filesystem::path& shippedFolder);

}  // namespace quorvel
