#pragma once
// Memory the game has freed, handed back to the system. glibc's malloc keeps what is freed amid
// memory still in use resident for its next allocations; once a screen's pictures or a panel's
// stretched copies go, that is megabytes which the next pictures, of other sizes, mostly do not
// take up again, and the window's resident memory only grows. Handed back between two frames,
// at most once a period, it costs a fraction of a millisecond of a wait the window has anyway.
// Where malloc is not glibc's it does nothing.
namespace rps {

class FreedMemory {
 public:
  static constexpr double kPeriodSeconds = 1.0;

  explicit FreedMemory(double periodSeconds = kPeriodSeconds) : period_(periodSeconds) {}

  // Whether a period has passed at `now` (seconds on any steady clock) since the memory was
  // last handed back; the first call finds it due.
  bool due(double now) const { return !handedBack_ || now - last_ >= period_; }
  // Hands the freed memory back when it is due at `now`; the seconds that took, 0 when not due.
  double handBackWhenDue(double now);
  // Hands back now whatever malloc can give; false where it cannot (not glibc).
  static bool handBack();
  // Sets malloc up for a game of big pictures; to be called before any other thread starts.
  // One arena for every thread: pictures drawn ahead on threads of their own are freed on the
  // main one once their textures are made, and what is freed into another thread's arena stays
  // resident there instead of making the next texture. Blocks of kMappedBytes or more (a
  // picture of a million pixels) are mapped on their own and go back to the system as they are
  // freed, where malloc would otherwise take them from its heap once one such was freed, and
  // keep them resident as holes after them: a picture copied into its texture held twice its
  // size until the next hand-back. The heap's top is kept up to kKeptTopBytes, so that what a
  // frame allocates and frees again is not handed back at every frame; the rest goes once a
  // period.
  static constexpr int kMappedBytes = 4 << 20;
  static constexpr int kKeptTopBytes = 8 << 20;
  static void tuneMalloc();

 private:
  double period_;
  double last_ = 0;
  bool handedBack_ = false;
};

}  // namespace rps
