#include "about/sysplatform.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(SystemRegistry, HasNoKeysHere)
{
    const auto registry = sysinfo::SystemRegistry();
    const sysinfo::KeyValue read = sysinfo::GetKeyValue(*registry, sysinfo::LocalMachine,
        "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", "old");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), sysinfo::KeyValueFailure::Absent);
}

TEST(SystemFileProbe, CountsOnlyPlainVisibleFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    std::ofstream(root + "/tool") << "x";
    std::ofstream(root + "/.hidden") << "x";
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    const auto probe = sysinfo::SystemFileProbe();
    EXPECT_TRUE(probe->isPlainFile(root + "/tool"));
    EXPECT_FALSE(probe->isPlainFile(root + "/.hidden"));
    EXPECT_FALSE(probe->isPlainFile(root + "/folder"));
    EXPECT_FALSE(probe->isPlainFile(root + "/missing"));
    EXPECT_FALSE(probe->isPlainFile(""));
}

TEST(SystemProcessStarter, StartsAProgramByItsPathAlone)
{
    const auto starter = sysinfo::SystemProcessStarter();
    EXPECT_TRUE(starter->startProgram("/bin/true", sysinfo::WindowState::Normal));
    EXPECT_FALSE(starter->startProgram("/nonexistent/tool", sysinfo::WindowState::Normal));
    EXPECT_FALSE(starter->startProgram("", sysinfo::WindowState::Normal));
    // No shell splits the path at its blank: there is no program of that name.
    EXPECT_FALSE(starter->startProgram("/bin/true --help", sysinfo::WindowState::Normal));
}

} // namespace
