#pragma once
// A delayed or repeated call driven by its owner's frame update.

#include <functional>
#include <optional>
#include <vector>

namespace core {

class Log;
class DelayFunc;

// A behaviour that drives timers: it calls UpdateTimers once per frame.
class DelayFuncOwner {
 public:
  void UpdateTimers(double dt);
  std::vector<DelayFunc*> m_dfarray;
};

class DelayFunc {
 public:
  using Callback = std::function<void()>;

  explicit DelayFunc(Log* log = nullptr) : log_(log) {}
  DelayFunc(const DelayFunc&) = delete;
  DelayFunc& operator=(const DelayFunc&) = delete;
  ~DelayFunc() { RemoveSelf(); }

  void Call_Func(double delay, Callback callback, bool one_shot, int count = 1);
  void Run_fun(DelayFuncOwner& owner);
  void Update(double dt);
  void RemoveSelf();

  void Set_MaxTime(double t) { m_maxtime = t; }
  void Add_MaxTime(double t) {
    if (m_maxtime) *m_maxtime += t;
  }
  std::optional<double> Get_Time() const { return m_maxtime; }
  bool Idle() const { return !m_maxtime.has_value(); }

  std::optional<double> m_maxtime;
  int m_maxnum = 1;
  int m_num = 0;
  double m_dt = 0;
  Callback m_fun;
  bool m_clean = false;
  DelayFuncOwner* m_parent = nullptr;

 private:
  void Reset();
  Log* log_;
};

}  // namespace core
