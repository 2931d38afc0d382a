#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "records/user_record_format.h"
#include "shell/data_folder.h"
#include "shell/file_names.h"
#include "shell/session.h"
#include "shell/user_store.h"

namespace quorvel::cli {

namespace fs = std::filesystem;

namespace {

struct Options {
  std::optional<std::string> dataDir;
  bool demo = false;
  int user = 0;
};

// A failure meant for the person at the terminal.
struct CliError {
  std::string message;
};

// The session that reads the chosen user file. The demo file is read from the
// data folder, or from the shipped data when the program has not copied it yet.
Session openSession(const Options& options, const std::string& programPath) {
  Session session;
  session.DataFolder = chooseDataFolder(options.dataDir);
  session.DemoMode = options.demo ? 1 : 0;
  const RecordFile file = openUserFile(session);
  if (file.exists()) return session;
  if (options.demo) {
    session.DataFolder = findShippedDataFolder(fs::absolute(programPath));
    if (openUserFile(session).exists()) return session;
  }
  throw CliError{"no user file at " + file.path().string()};
}

std::vector<std::string> readNames(const Session& session) {
  std::vector<std::string> names;
  const Status status = readUserNames(session, names);
  if (!status.ok()) throw CliError{status.message()};
  return names;
}

void listUsers(const Options& options, const std::string& programPath, std::ostream& out) {
  const Session session = openSession(options, programPath);
  for (const UserListEntry& entry : userListEntries(session, readNames(session))) {
    out << entry.recordNumber << '\t' << entry.text << '\n';
  }
}

nlohmann::ordered_json recordJson(const UserRecord& user) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const user_format::Field& field : user_format::kFields) {
    std::visit([&](const auto& value) { json[std::string(field.name)] = value; },
               layout::valueOf(user, field));
  }
  return json;
}

void exportUser(const Options& options, const std::string& programPath, std::ostream& out) {
  Session session = openSession(options, programPath);
  const long count = userRecordCount(openUserFile(session).length());
  if (options.user < 1 || options.user > count) {
    throw CliError{"there is no user " + std::to_string(options.user) + "; the user file holds " +
                   std::to_string(count) + " record(s)"};
  }
  session.CurrentUserNumber = options.user;
  session.UserFileNumber = options.user;
  const Status status = OpenUser(session);
  if (!status.ok()) throw CliError{status.message()};
  out << recordJson(session.CurrentUser).dump(2) << '\n';
}

void addCommonOptions(CLI::App& command, Options& options) {
  command.add_option("--data-dir", options.dataDir, "The data folder (default: as the program)");
  command.add_flag("--demo", options.demo, "Read the demo file of the two average people");
}

}  // namespace

int runCli(const std::vector<std::string>& args, const std::string& programPath, std::ostream& out,
           std::ostream& err) {
  CLI::App app{"Quorvel from the command line: the users and their records."};
  app.name("quorvel-cli");
  app.require_subcommand(1, 1);
  Options options;
  CLI::App* users = app.add_subcommand("users", "List the users: number and name");
  addCommonOptions(*users, options);
  CLI::App* exportCommand = app.add_subcommand("export", "Print one user's record as JSON");
  addCommonOptions(*exportCommand, options);
  exportCommand->add_option("--user", options.user, "The user's number (see 'users')")->required();
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
    if (users->parsed()) listUsers(options, programPath, out);
    if (exportCommand->parsed()) exportUser(options, programPath, out);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, out, err);
    return code == 0 ? 0 : 2;
  } catch (const CliError& e) {
    err << "quorvel-cli: " << e.message << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quorvel::cli
