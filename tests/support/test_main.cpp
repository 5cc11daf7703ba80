/*
 * Runs the tests while OwnHome exists, from before GoogleTest's initialisation.
 */
#include <gtest/gtest.h>

#include "support/own_home.h"

int main(int argc, char* argv[]) {
    const orb7::test::OwnHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
