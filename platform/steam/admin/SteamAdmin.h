// SteamAdmin.h: the commands of brix-steam, the local Steam client's admin program.
//
// Run takes the words after the program name and returns the exit status: 0 done, 1 failed
// (a message on standard error), 2 wrong usage (the usage text on standard error). Results go to
// the output stream given. Commands work on the data directory of ClientEnvironment, or on the one
// given with "--data-dir <folder>" before the command. "help" lists the commands.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace steamlocal {

class Store;

class SteamAdmin {
public:
    explicit SteamAdmin(std::ostream& out) : m_out(out) {}

    int Run(std::vector<std::string> words);

private:
    using Words = std::vector<std::string>;

    int Info(Store& store);
    int SetUpAccount(Store& store, const Words& words);
    int ListAccounts(Store& store);
    int SignInOrOut(Store& store, const Words& words, bool signIn);
    int SetDefault(Store& store, const Words& words);
    int SetLanguage(Store& store, const Words& words);
    int SetLegalAgreement(Store& store, const Words& words);
    int ListItems(Store& store, const Words& words);
    int Export(Store& store, const Words& words);
    int Subscribe(Store& store, const Words& words);
    int Unsubscribe(Store& store, const Words& words);
    int ListLobbies(Store& store, const Words& words);
    int Invite(Store& store, const Words& words);
    int EnsureDefault(Store& store, const Words& words);
    int Reset(const std::string& directory, const Words& words);

    int Usage();
    int NoSuchAccount(const std::string& account);
    int Fail(const std::string& message);

    std::ostream& m_out;
};

}  // namespace steamlocal
