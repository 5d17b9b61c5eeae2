/*
 * Checks when routines start, resume and end. The coroutines below write marks stamped with the
 * frame number, and the tests compare the whole list, so both order and timing count. A plain step
 * lasts 0.1 seconds, which makes a wait of 0.2 end two frames later. EndGuard shows separately
 * that a routine's frame was freed, since a routine that ends early leaves no mark. The web tests
 * put a client in place whose requests finish when the test says so.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "platform/Routine.h"
#include "platform/Screens.h"
#include "platform/Web.h"

namespace rps {
namespace {

using testing::CoreTest;
using testing::HandFinishedWebClient;
using testing::Owner;
using Marks = std::vector<std::string>;

void note(Marks* marks, const std::string& text) { marks->push_back(testing::atFrame(text)); }

// Sets its flag when the routine's frame is freed, which shows the routine has ended.
struct EndGuard {
  // The flag must outlive the routine, because it is written when the coroutine frame is
  // destroyed.
  bool* ended;
  ~EndGuard() { *ended = true; }
};

Routine twoWaits(Marks* marks, float first, float second) {
  note(marks, "begin");
  co_await wait(first);
  note(marks, "middle");
  co_await wait(second);
  note(marks, "end");
}

// The guard lives in the coroutine frame, so it fires both when the routine runs to its end and
// when it is dropped during the wait.
Routine guardedWait(Marks* marks, bool* ended, float seconds) {
  EndGuard guard{ended};
  co_await wait(seconds);
  note(marks, "resumed");
}

Routine inner(Marks* marks) {
  note(marks, "inner begins");
  co_await wait(0.2f);
  note(marks, "inner ends");
}

Routine outer(Component* owner, Marks* marks) {
  note(marks, "outer begins");
  co_await wait(0.1f);
  // The new routine runs up to its first wait inside this call, so "inner begins" is marked before
  // "outer goes on".
  owner->startRoutine(inner(marks));
  note(marks, "outer goes on");
  co_await wait(0.3f);
  note(marks, "outer ends");
}

// The url is taken by value so that the coroutine frame owns a copy; a reference to a caller's
// temporary would dangle after the first wait.
Routine fetchText(Marks* marks, std::string url) {
  WebRequestRef request = web::getText(url);
  note(marks, "asked");
  co_await waitFor(request);
  note(marks, request->succeeded() ? "got " + request->text() : "failed " + request->error());
}

// Stops every routine of its owner, its own among them, then goes on to its next wait.
Routine stopsItsOwnersRoutines(Component* owner, Marks* marks) {
  note(marks, "begin");
  co_await wait(0.1f);
  owner->stopRoutines();
  note(marks, "stopped");
  co_await wait(0.1f);
  note(marks, "after the stop");
}

Routine destroysItsObject(Component* owner, Marks* marks) {
  co_await wait(0.1f);
  // The running routine is not cut off here: it goes on to its next wait or its end, so the mark
  // below is still made.
  owner->object().destroy();
  note(marks, "destroyed");
}

Routine marksEachFrame(Marks* marks) {
  for (;;) {
    // Even a wait of zero gives way until the next frame; without it the loop would never return.
    co_await wait(0.0f);
    note(marks, "tick");
  }
}

class RoutineTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    owner = &ScreenObject::create("Owner").addComponent<Owner>();
  }
  Owner* owner = nullptr;
  Marks marks;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  owner->startRoutine(twoWaits(&marks, 0.2f, 0.2f));
  EXPECT_EQ(marks, Marks{"f0 begin"});
}

struct ResumeCase {
  float wait;
  float frameSeconds;
  int64_t resumeFrame;
};

TEST_F(RoutineTest, ResumesInTheFrameItsWaitEnds) {
  const ResumeCase cases[] = {
      {0.0f, 0.1f, 1},  {0.1f, 0.1f, 1},       {0.19f, 0.1f, 2},       {0.2f, 0.1f, 2},
      {0.21f, 0.1f, 3}, {0.5f, 1 / 60.0f, 30}, {0.51f, 1 / 60.0f, 31}, {1.5f, 1 / 30.0f, 45},
  };
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "wait " << c.wait << " in frames of " << c.frameSeconds);
    Runtime::reset();
    auto& o = ScreenObject::create("Owner").addComponent<Owner>();
    Marks seen;
    bool ended = false;
    o.startRoutine(guardedWait(&seen, &ended, c.wait));
    // The limit of 200 frames makes a routine that does not resume fail the test instead of
    // hanging it.
    for (int i = 0; i < 200 && seen.empty(); ++i) step(c.frameSeconds);
    EXPECT_EQ(seen, Marks{testing::atFrame("resumed")});
    EXPECT_EQ(Time::frameCount(), c.resumeFrame);
    EXPECT_TRUE(ended);
  }
}

TEST_F(RoutineTest, WaitsOneAfterAnother) {
  owner->startRoutine(twoWaits(&marks, 0.2f, 0.3f));
  steps(8);
  EXPECT_EQ(marks, (Marks{"f0 begin", "f2 middle", "f5 end"}));
}

TEST_F(RoutineTest, EndsSilentlyWithItsObject) {
  bool ended = false;
  owner->startRoutine(guardedWait(&marks, &ended, 0.3f));
  step();
  owner->object().destroy();
  // destroy() does not free the routine at once; that happens in the steps that follow.
  EXPECT_FALSE(ended);
  steps(5);
  EXPECT_TRUE(marks.empty());
  EXPECT_TRUE(ended);
}

TEST_F(RoutineTest, EndsSilentlyWhenItsObjectGoesInTheFrameItIsDue) {
  bool ended = false;
  owner->startRoutine(guardedWait(&marks, &ended, 0.2f));
  ScreenObject::create("Destroyer").addComponent<testing::HookedComponent>(testing::onUpdate([this](Component&) {
    // The wait of 0.2 also ends in frame 2, so the removal made during the update must win over
    // the resume.
    if (Time::frameCount() == 2) owner->object().destroy();
  }));
  steps(4);
  EXPECT_TRUE(marks.empty());
  EXPECT_TRUE(ended);
}

TEST_F(RoutineTest, EndsSilentlyWithItsScreen) {
  // The screen's builder lambda captures nothing and reaches the test's data through these
  // statics. They are set again below because statics keep their values if the test runs twice in
  // one process.
  static Marks* screenMarks = nullptr;
  static bool screenRoutineEnded = false;
  screenMarks = &marks;
  screenRoutineEnded = false;
  Screens::add({"RoutineTest.Board", 9201, [] {
                  auto& o = ScreenObject::create("Board").addComponent<Owner>();
                  o.startRoutine(guardedWait(screenMarks, &screenRoutineEnded, 0.3f));
                }});
  Screens::add({"RoutineTest.Menu", 9202, [] {}});
  Screens::load("RoutineTest.Board");
  step();
  step();
  Screens::load("RoutineTest.Menu");
  step();
  EXPECT_TRUE(screenRoutineEnded);
  steps(5);
  EXPECT_TRUE(marks.empty());
}

TEST_F(RoutineTest, StopRoutinesEndsThemAll) {
  bool firstEnded = false, secondEnded = false;
  owner->startRoutine(guardedWait(&marks, &firstEnded, 0.2f));
  owner->startRoutine(guardedWait(&marks, &secondEnded, 0.4f));
  step();
  owner->stopRoutines();
  // Unlike destroy(), stopRoutines() has freed the waiting routines by the time it returns.
  EXPECT_TRUE(firstEnded);
  EXPECT_TRUE(secondEnded);
  steps(5);
  EXPECT_TRUE(marks.empty());
}

// The caller is still running when it stops everything, so it gets to mark "stopped" and is
// dropped at its next wait. The second routine, still waiting, ends without resuming.
TEST_F(RoutineTest, ARoutineThatStopsItsOwnersRoutinesEndsAtItsNextWait) {
  bool otherEnded = false;
  owner->startRoutine(stopsItsOwnersRoutines(owner, &marks));
  owner->startRoutine(guardedWait(&marks, &otherEnded, 0.5f));
  steps(5);
  EXPECT_EQ(marks, (Marks{"f0 begin", "f1 stopped"}));
  EXPECT_TRUE(otherEnded);
  owner->startRoutine(twoWaits(&marks, 0.1f, 0.1f));
  steps(3);
  EXPECT_EQ(marks.back(), "f7 end") << "the owner runs new routines as before";
}

// Both routines are due in frame 1. The one that destroys the object was started first and runs
// first, so no "tick" may follow.
TEST_F(RoutineTest, AfterARoutineRemovesItsObjectNoOtherRoutineOfItRunsInThatFrame) {
  owner->startRoutine(destroysItsObject(owner, &marks));
  owner->startRoutine(marksEachFrame(&marks));
  steps(3);
  EXPECT_EQ(marks, (Marks{"f1 destroyed"}));
}

// Both waits count from frame 1: the inner 0.2 ends in frame 3 and the outer 0.3 in frame 4.
TEST_F(RoutineTest, ARoutineCanStartAnother) {
  owner->startRoutine(outer(owner, &marks));
  steps(6);
  EXPECT_EQ(marks, (Marks{"f0 outer begins", "f1 inner begins", "f1 outer goes on", "f3 inner ends", "f4 outer ends"}));
}

class RoutineWebTest : public RoutineTest {
 protected:
  void SetUp() override {
    RoutineTest::SetUp();
    setWebClient(&client);
  }
  HandFinishedWebClient client;
};

TEST_F(RoutineWebTest, WaitsForARequestAndResumesTheFrameAfterItFinished) {
  owner->startRoutine(fetchText(&marks, "http://127.0.0.1/names"));
  ASSERT_EQ(client.started.size(), 1u);
  EXPECT_EQ(client.started[0]->url(), "http://127.0.0.1/names");
  steps(3);
  EXPECT_EQ(marks, Marks{"f0 asked"});
  // Finished between frames 3 and 4, so the routine picks up the answer in frame 4.
  client.started[0]->succeed(200, "Ada");
  step();
  EXPECT_EQ(marks, (Marks{"f0 asked", "f4 got Ada"}));
}

TEST_F(RoutineWebTest, ResumesAfterAFailedRequest) {
  owner->startRoutine(fetchText(&marks, "http://127.0.0.1/names"));
  step();
  client.started[0]->fail(503, "busy");
  step();
  EXPECT_EQ(marks, (Marks{"f0 asked", "f2 failed busy"}));
}

// A cancelled request has no error text, so the mark ends right after "failed ".
TEST_F(RoutineWebTest, ACancelledRequestEndsTheWaitAndTellsTheClient) {
  owner->startRoutine(fetchText(&marks, "http://127.0.0.1/names"));
  step();
  client.started[0]->cancel();
  EXPECT_EQ(client.cancelled, 1);
  EXPECT_EQ(client.started[0]->state(), WebRequest::State::Cancelled);
  step();
  EXPECT_EQ(marks, (Marks{"f0 asked", "f2 failed "}));
  // A late answer from the transfer changes nothing.
  client.started[0]->succeed(200, "Ada");
  EXPECT_EQ(client.started[0]->state(), WebRequest::State::Cancelled);
}

// Without a client the request fails at once, so the wait does not suspend and both marks carry
// frame 0.
TEST_F(RoutineWebTest, DoesNotWaitForARequestThatHasAlreadyFinished) {
  setWebClient(nullptr);
  owner->startRoutine(fetchText(&marks, "http://127.0.0.1/names"));
  EXPECT_EQ(marks, (Marks{"f0 asked", "f0 failed no web client"}));
}

TEST_F(RoutineWebTest, ARoutineThatEndsWhileItWaitsForARequestCancelsTheRequest) {
  struct Case {
    const char* how;
    std::function<void(Component&)> end;
  };
  const Case cases[] = {
      {"its object goes", [](Component& c) { c.object().destroy(); }},
      {"its owner stops its routines", [](Component& c) { c.stopRoutines(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    client.started.clear();
    client.cancelled = 0;
    auto& o = ScreenObject::create("Fetcher").addComponent<Owner>();
    o.startRoutine(fetchText(&marks, "http://127.0.0.1/names"));
    step();
    ASSERT_EQ(client.started.size(), 1u);
    c.end(o);
    // Needed for the destroyed object, whose routine ends in the next frame; the stopped one has
    // ended already.
    step();
    EXPECT_EQ(client.started[0]->state(), WebRequest::State::Cancelled);
    EXPECT_EQ(client.cancelled, 1);
  }
}

TEST_F(RoutineWebTest, EndsSilentlyWhenItsObjectGoesWhileTheRequestRuns) {
  owner->startRoutine(fetchText(&marks, "http://127.0.0.1/names"));
  step();
  owner->object().destroy();
  step();
  client.started[0]->succeed(200, "Ada");
  steps(3);
  EXPECT_EQ(marks, Marks{"f0 asked"});
}

}  // namespace
}  // namespace rps
