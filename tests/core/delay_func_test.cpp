/*
 * Timers are driven by hand here, each UpdateTimers call standing for one frame of a chosen
 * length. Call_Func sets a timer's period, callback and, where given, its number of firings;
 * Run_fun then enters it in the owner's list, m_dfarray, and without that no frame reaches it. A
 * timer leaves the list after its last firing or when it is destroyed.
 */
#include <gtest/gtest.h>

#include "core/delay_func.hpp"
#include "core/log.hpp"

namespace {

TEST(DelayFunc, OneShotFiresOnTheThirdFrameThenLeaves) {
  core::DelayFuncOwner owner;
  core::DelayFunc timer;
  int calls = 0;
  timer.Call_Func(1.0, [&] { ++calls; }, true, 1);
  timer.Run_fun(owner);
  owner.UpdateTimers(0.4);
  owner.UpdateTimers(0.4);
  EXPECT_EQ(calls, 0);
  owner.UpdateTimers(0.4);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(owner.m_dfarray.empty());
  EXPECT_TRUE(timer.Idle());
  owner.UpdateTimers(5);
  EXPECT_EQ(calls, 1);
}

TEST(DelayFunc, RepeatingTimerCarriesALongFrame) {
  core::DelayFuncOwner owner;
  core::DelayFunc timer;
  int calls = 0;
  timer.Call_Func(1.0, [&] { ++calls; }, false);
  timer.Run_fun(owner);
  // A timer fires at most once a frame and keeps the time left over: 2.5 less the period of 1
  // leaves 1.5, which is enough for the next frame to fire again.
  owner.UpdateTimers(2.5);
  EXPECT_EQ(calls, 1);
  EXPECT_DOUBLE_EQ(timer.m_dt, 1.5);
  owner.UpdateTimers(0.1);  // already due: this frame's time is not added
  EXPECT_EQ(calls, 2);
  EXPECT_DOUBLE_EQ(timer.m_dt, 0.5);
  owner.UpdateTimers(0.4);
  EXPECT_EQ(calls, 2);
  owner.UpdateTimers(0.1);
  EXPECT_EQ(calls, 3);
}

TEST(DelayFunc, ATimerLeavingDoesNotMakeTheNextSkipAFrame) {
  core::DelayFuncOwner owner;
  core::DelayFunc first, second;
  int a = 0, b = 0;
  first.Call_Func(0.5, [&] { ++a; }, true, 1);
  second.Call_Func(0.5, [&] { ++b; }, true, 2);
  first.Run_fun(owner);
  second.Run_fun(owner);
  owner.UpdateTimers(0.5);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);  // still ran though the first one left the list before it
  ASSERT_EQ(owner.m_dfarray.size(), 1u);
  owner.UpdateTimers(0.5);
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(owner.m_dfarray.empty());
}

TEST(DelayFunc, CountedOneShotAndPeriodChanges) {
  core::DelayFuncOwner owner;
  core::DelayFunc timer;
  int calls = 0;
  timer.Call_Func(1, [&] { ++calls; }, true, 3);
  timer.Run_fun(owner);
  // The added second makes the period 2, so six frames of one second fire at 2, 4 and 6.
  timer.Add_MaxTime(1);
  EXPECT_EQ(timer.Get_Time(), 2.0);
  for (int i = 0; i < 6; ++i) owner.UpdateTimers(1);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(owner.m_dfarray.empty());
}

TEST(DelayFunc, MissingCallbackIsLogged) {
  core::Log log;
  core::DelayFunc timer(&log);
  timer.Call_Func(1, nullptr, true);
  EXPECT_TRUE(log.Contains("null function"));
  core::DelayFuncOwner owner;
  timer.Run_fun(owner);
  owner.UpdateTimers(1);  // fires nothing, ends quietly
  EXPECT_TRUE(owner.m_dfarray.empty());
}

TEST(DelayFunc, RemoveSelfAndDestructionLeaveTheOwnerClean) {
  core::DelayFuncOwner owner;
  {
    // A repeating timer never finishes by itself, so only its destruction at the end of this block
    // can take it off the list. Otherwise the owner would go on updating a timer that no longer
    // exists.
    core::DelayFunc timer;
    timer.Call_Func(1, [] {}, false);
    timer.Run_fun(owner);
    EXPECT_EQ(owner.m_dfarray.size(), 1u);
  }
  EXPECT_TRUE(owner.m_dfarray.empty());
}

}  // namespace
