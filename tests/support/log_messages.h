// The messages of log.txt in the current folder, without their time stamps
// and without the log's own header record, and a check of their form.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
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

// True when the message is the pattern's text, where "{digits}" stands for
// one digit or more, "{number}" for the same with a minus sign allowed, and
// "{text}" for one character or more.
inline bool MessageMatches(std::string_view message, std::string_view pattern) {
    constexpr std::string_view kHoles[] = {"{digits}", "{number}", "{text}"};
    size_t hole = std::string_view::npos;
    std::string_view kind;
    for (std::string_view h : kHoles) {
        const size_t at = pattern.find(h);
        if (at < hole) {
            hole = at;
            kind = h;
        }
    }
    if (hole == std::string_view::npos) return message == pattern;
    if (message.substr(0, hole) != pattern.substr(0, hole)) return false;
    message.remove_prefix(hole);
    pattern.remove_prefix(hole + kind.size());
    if (kind == "{text}") {
        for (size_t taken = 1; taken <= message.size(); ++taken)
            if (MessageMatches(message.substr(taken), pattern)) return true;
        return false;
    }
    const size_t sign = kind == "{number}" && message.starts_with('-') ? 1 : 0;
    const size_t end = std::min(message.find_first_not_of("0123456789", sign), message.size());
    return end > sign && MessageMatches(message.substr(end), pattern);
}

// True when messages of the patterns' forms appear in this order, others
// between them allowed.
inline bool LogHasInOrder(const std::vector<std::string>& messages, const std::vector<std::string>& patterns) {
    size_t next = 0;
    for (const std::string& message : messages) {
        if (next < patterns.size() && MessageMatches(message, patterns[next])) ++next;
    }
    return next == patterns.size();
}
