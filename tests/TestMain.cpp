#include "TestMain.h"

#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <string>
#include <vector>

// Tests that load QML find the application's module linked in.
Q_IMPORT_QML_PLUGIN(QuillhavenPlugin)

namespace {

struct Entry
{
    std::string name;
    TestMain::Run run;
};

std::vector<Entry> &entries()
{
    static std::vector<Entry> registered;
    return registered;
}

// tst_money for .../tests/tst_money.cpp.
std::string testName(const char *sourceFile)
{
    std::string name(sourceFile);
    name.erase(0, name.find_last_of('/') + 1);
    return name.substr(0, name.rfind('.'));
}

} // namespace

bool TestMain::add(const char *sourceFile, Run run)
{
    entries().push_back({testName(sourceFile), run});
    return true;
}

// Runs `<program> tst_<name> [Qt Test arguments]` as the program tst_<name> beside it would run.
int main(int argc, char *argv[])
{
    for (const Entry &entry : entries()) {
        if (argc > 1 && entry.name == argv[1]) {
            std::string program(argv[0]);
            program.replace(program.find_last_of('/') + 1, std::string::npos, entry.name);
            argv[1] = program.data();
            return entry.run(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, "Usage: %s <test> [Qt Test arguments]; the tests of this program:\n", argv[0]);
    for (const Entry &entry : entries())
        std::fprintf(stderr, "  %s\n", entry.name.c_str());
    return 1;
}
