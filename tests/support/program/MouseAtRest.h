#pragma once

#include <gtest/gtest.h>

// Fails a test that ends with a mouse button it pressed still held, then lets the button go, so
// that the tests after it start from a mouse at rest whatever order they run in.
class MouseAtRest : public ::testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};
