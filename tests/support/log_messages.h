// The messages of log.txt in the current folder, without their time stamps
// and without the log's own header record.
#pragma once

#include <fstream>
#include <regex>
#include <string>
#include <vector>

inline std::vector<std::string> LoggedMessages() {
    std::ifstream log("log.txt");
    std::vector<std::string> messages;
    for (std::string line; std::getline(log, line);) {
        const size_t stamp = line.find(":  ");
        if (stamp != std::string::npos && line.find_first_not_of("0123456789") == stamp) {
            messages.push_back(line.substr(stamp + 3));
        }
    }
    if (!messages.empty()) messages.erase(messages.begin());
    return messages;
}

// True when the messages matching the patterns appear in this order, others
// between them allowed.
inline bool LogHasInOrder(const std::vector<std::string>& messages, const std::vector<std::string>& patterns) {
    size_t next = 0;
    for (const std::string& message : messages) {
        if (next < patterns.size() && std::regex_match(message, std::regex(patterns[next]))) ++next;
    }
    return next == patterns.size();
}
