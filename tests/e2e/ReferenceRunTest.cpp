/*
 * Prepares two sibling directories, then runs the program in one of them; SetUp must come first,
 * since it sets the path MakeReference runs in.
 */
#include "tests/e2e/ReferenceRunTest.h"

#include "tests/support/QtTestSupport.h"

namespace fs = std::filesystem;

void ReferenceRunTest::SetUp()
{
    m_reference = TestDirectory() / "reference";
    m_work = TestDirectory() / "work";
    fs::create_directory(m_reference);
    fs::create_directory(m_work);
}

void ReferenceRunTest::MakeReference(const QStringList& arguments)
{
    m_referenceRun = RunProgram(arguments, m_reference);
    ASSERT_EQ(m_referenceRun.status, 0) << m_referenceRun.err.toStdString();
}
