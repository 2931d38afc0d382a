// What the program does with the household's data folder before its first
// screen opens, in this order:
//   1. create the folder (0700) when it is missing;
//   2. refuse a folder another account owns: nothing is written there;
//   3. take the folder's lock (one program per folder);
//   4. make the folder and the household's files in it readable by their
//      owner alone (0700 and 0600) when they are not, saying so once;
//   5. delete the temporary files of writes a stop left unfinished;
//   6. finish a deletion of a user that a stop left half-way;
//   7. copy in the shipped files a household may change, when missing.
// Steps 4 to 7 run only in the program that holds the lock. The command line
// only reads and runs none of this.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "records/status.h"
#include "shell/folder_lock.h"

namespace quorvel {

struct FolderStart {
  FolderLock lock;                    // held for as long as the program runs
  std::vector<std::string> notices;   // what was put right: told once, for information
  std::vector<std::string> warnings;  // what could not be done: the program goes on
};

// An error when the folder cannot be used at all (it cannot be made, another
// account owns it, or another program holds it): the program says so and ends.
Status openDataFolder(const std::filesystem::path& folder,
                      const std::filesystem::path& shippedFolder, FolderStart& start);

// Step 4 alone: the folder to 0700 and each regular file directly in it to
// 0600, symbolic links left alone. `notice` is empty when nothing changed.
Status tightenDataFolderModes(const std::filesystem::path& folder, std::string& notice);

}  // namespace quorvel
