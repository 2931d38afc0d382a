// The data folder: where the user file, the side files and the shipped data
// files live. It holds personal health data, so it is created readable by the
// owner only (0700) and every file in it 0600.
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
// program in ../share/quorvel3 (build tree and installed tree alike), else the
// installation's share folder.
std::filesystem::path findShippedDataFolder(const std::filesystem::path& programPath);

// Creates the data folder (0700) when missing and copies every shipped file
// that the data folder lacks (names matched without regard to letter case),
// with mode 0600. Files already there are never touched.
Status prepareDataFolder(const std::filesystem::path& folder,
                         const std::filesystem::path& shippedFolder);

}  // namespace quorvel
