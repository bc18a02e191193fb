// The input area's tests drive real dialogs, so they run inside one
// QApplication for the whole executable.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests at build time without the offscreen platform
    // set; listing needs no application, and making one there would abort.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
