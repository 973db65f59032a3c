/*
 * Runs the list subcommand. It parses the optional timeout, starts the engine, then ticks until
 * the authored item list arrives or fails and prints one tab-separated line per item. OnListed and
 * OnFailed set the flags that the wait condition reads. Every exit path returns a
 * CommandLineStatus value.
 */
#include "uploader/commandline/ListCommand.h"

#include "engine/base/Format.h"
#include "engine/steam/FormatSteamError.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>

const char* const kListUsage =
    "usage: brix-workshop-uploader list [--timeout SECONDS]\n"
    "\n"
    "Lists the signed-in user's Workshop items for this game, one per line, separated by tabs:\n"
    "published file id, visibility, last update (UTC), title.\n";

namespace {
const char* VisibilityName(int visibility) {
    static const char* const kNames[] = {"public", "friends", "private", "unlisted"};
    // Any value outside the four, a negative one included, prints "unknown".
    return visibility >= 0 && visibility < 4 ? kNames[visibility] : "unknown";
}

// The calendar arithmetic of the standard library: the C library's reentrant gmtime differs
// between systems.
std::string UtcTime(uint32_t seconds) {
    using namespace std::chrono;
    // sys_seconds counts from the Unix epoch; e.g. 86461 gives 1970-01-02T00:01:01Z.
    const sys_seconds time{std::chrono::seconds(seconds)};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<std::chrono::seconds> clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}
}  // namespace

int ListCommand::Run(const std::vector<std::string>& words) {
    std::optional<double> limit;
    // Each round reads one option: "--timeout" takes the word after it as well.
    for (size_t i = 0; i < words.size(); i += 2) {
        if (words[i] == "--help" || words[i] == "-h") {
            m_out << kListUsage;
            return kStatusDone;
        }
        char* end = nullptr;
        // strtod runs only when a word follows; otherwise end stays null, but the condition below
        // stops at the size check before reading it.
        double seconds = i + 1 < words.size() ? std::strtod(words[i + 1].c_str(), &end) : 0;
        // "!(seconds > 0)" also refuses NaN; e.g. "--timeout 2.5" passes, while "--timeout 0" and
        // "--timeout 5s" are refused.
        if (words[i] != "--timeout" || i + 1 >= words.size() || *end != '\0' || !(seconds > 0)) {
            m_err << (words[i] == "--timeout" ? "--timeout needs a positive number of seconds"
                                              : "unknown option \"" + words[i] + "\"")
                  << "\n"
                  << kListUsage;
            return kStatusBadInput;
        }
        // A repeated --timeout keeps the last value.
        limit = seconds;
    }
    std::string why;
    SteamWorkshop* workshop = m_engine.Start(why);
    if (!workshop) {
        m_err << OnlineServiceSteam::GetInitFailureText(why) << "\n";
        return kStatusPlatformUnreachable;
    }
    // Both handlers are connected before the first tick, so an answer arriving in that tick is not
    // missed.
    workshop->m_authoredItemsChanged.Connect(this, MakeDelegate<&ListCommand::OnListed>(this));
    workshop->m_authoredItemsFailed.Connect(this, MakeDelegate<&ListCommand::OnFailed>(this));
    if (!TickUntil(
            m_engine, [this] { return m_listed || m_failure; }, limit)) {
        // TickUntil returns false only when a limit was given, so limit holds a value here.
        m_err << Format("No answer from Steam within %g seconds (reading your items).\n", *limit);
        return kStatusPlatformFailed;
    }
    // When both flags are set, the failure wins.
    if (m_failure) {
        m_err << FormatSteamError("Failed to read your workshop items.", *m_failure) << "\n";
        return kStatusPlatformFailed;
    }
    for (const auto& item : workshop->m_authoredItems) {
        const auto& details = item->m_details;
        m_out << details.m_nPublishedFileId << "\t" << VisibilityName(details.m_eVisibility) << "\t"
              << UtcTime(details.m_rtimeUpdated) << "\t" << details.m_rgchTitle << "\n";
    }
    return kStatusDone;
}
