// Tests that start the toy. A toy left running from an earlier test would
// make every later start refuse, so each test checks there is none before
// and none after it.
#pragma once

#include <gtest/gtest.h>

#include "toy.h"

class ToyTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(toy::AnyRunning()) << "a toy from an earlier test still runs"; }
    void TearDown() override { EXPECT_FALSE(toy::AnyRunning()) << "the test left a toy running"; }
};
