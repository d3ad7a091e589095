// Gives every test process a home folder of its own, so that pictures the program saves never reach the
// pictures folder of the person running the tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

class PrivateHome : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/tw-home-XXXXXX";
        if (mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a home folder");
        m_home = pattern;
        setenv("HOME", m_home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }

private:
    std::string m_home;
};

const ::testing::Environment* const privateHome = ::testing::AddGlobalTestEnvironment(new PrivateHome);

}  // namespace
