// Evaluates a catalogue's Plural-Forms expression, the small part of C that
// gettext allows there: n, numbers, ! * / % + - < <= > >= == != && || ?: and
// parentheses.
#include "platform/kernel/translation.h"

namespace platform {

namespace {

// Recursive descent over the text; any fault makes the whole rule unread.
// The rule is a line of the catalogue's header, so the depth is bounded.
class Rule {
public:
    Rule(std::string_view text, unsigned long n) : m_text(text), m_n(n) {}

    bool Evaluate(unsigned long& value) {
        value = Choice();
        Skip();
        if (m_at < m_text.size() && m_text[m_at] == ';') ++m_at;
        Skip();
        return m_ok && m_at == m_text.size();
    }

private:
    static constexpr int kDeepest = 64;

    void Skip() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n')) ++m_at;
    }
    bool Take(std::string_view token) {
        Skip();
        if (m_text.substr(m_at, token.size()) != token) return false;
        m_at += token.size();
        return true;
    }
    bool Deeper() {
        if (++m_depth > kDeepest) m_ok = false;
        return m_ok;
    }

    unsigned long Choice() {
        if (!Deeper()) return 0;
        const unsigned long condition = Or();
        if (Take("?")) {
            const unsigned long yes = Choice();
            if (!Take(":")) m_ok = false;
            const unsigned long no = Choice();
            --m_depth;
            return condition ? yes : no;
        }
        --m_depth;
        return condition;
    }
    unsigned long Or() {
        unsigned long value = And();
        while (Take("||")) value = (And() || value) ? 1 : 0;
        return value;
    }
    unsigned long And() {
        unsigned long value = Equality();
        while (Take("&&")) value = (Equality() && value) ? 1 : 0;
        return value;
    }
    unsigned long Equality() {
        unsigned long value = Comparison();
        for (;;) {
            if (Take("==")) value = value == Comparison();
            else if (Take("!=")) value = value != Comparison();
            else return value;
        }
    }
    unsigned long Comparison() {
        unsigned long value = Sum();
        for (;;) {
            if (Take("<=")) value = value <= Sum();
            else if (Take(">=")) value = value >= Sum();
            else if (Take("<")) value = value < Sum();
            else if (Take(">")) value = value > Sum();
            else return value;
        }
    }
    unsigned long Sum() {
        unsigned long value = Product();
        for (;;) {
            if (Take("+")) value += Product();
            else if (Take("-")) value -= Product();
            else return value;
        }
    }
    unsigned long Product() {
        unsigned long value = Unary();
        for (;;) {
            const bool times = Take("*");
            const bool divide = !times && Take("/");
            const bool remainder = !times && !divide && Take("%");
            if (!times && !divide && !remainder) return value;
            const unsigned long by = Unary();
            if (times) value *= by;
            else if (by == 0) m_ok = false;
            else value = divide ? value / by : value % by;
        }
    }
    unsigned long Unary() {
        if (Take("!")) {
            if (!Deeper()) return 0;
            const unsigned long value = !Unary();
            --m_depth;
            return value;
        }
        if (Take("(")) {
            const unsigned long value = Choice();
            if (!Take(")")) m_ok = false;
            return value;
        }
        if (Take("n")) return m_n;
        Skip();
        if (m_at >= m_text.size() || m_text[m_at] < '0' || m_text[m_at] > '9') {
            m_ok = false;
            return 0;
        }
        unsigned long value = 0;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
            value = value * 10 + static_cast<unsigned long>(m_text[m_at++] - '0');
        return value;
    }

    std::string_view m_text;
    unsigned long m_n;
    size_t m_at = 0;
    int m_depth = 0;
    bool m_ok = true;
};

}  // namespace

long PluralForm(std::string_view rule, unsigned long count) {
    unsigned long form = 0;
    if (rule.empty() || !Rule(rule, count).Evaluate(form) || form > 255) return -1;
    return static_cast<long>(form);
}

}  // namespace platform
