#include "core/delay_func.hpp"

#include "core/lists.hpp"
#include "core/log.hpp"

namespace core {

void DelayFuncOwner::UpdateTimers(double dt) {
  // A timer may remove itself while we walk; stepping by identity keeps the next one from
  // being skipped this frame.
  for (std::size_t i = 0; i < m_dfarray.size();) {
    DelayFunc* timer = m_dfarray[i];
    timer->Update(dt);
    if (i < m_dfarray.size() && m_dfarray[i] == timer) ++i;
  }
}

void DelayFunc::Call_Func(double delay, Callback callback, bool one_shot, int count) {
  if (!callback && log_ != nullptr) log_->Print("null function");
  m_maxtime = delay;
  m_fun = std::move(callback);
  m_clean = one_shot;
  m_maxnum = count;
  m_dt = 0;
}

void DelayFunc::Run_fun(DelayFuncOwner& owner) {
  if (m_parent == &owner) return;
  RemoveSelf();
  m_parent = &owner;
  owner.m_dfarray.push_back(this);
}

void DelayFunc::Update(double dt) {
  if (!m_maxtime) return;
  if (m_dt < *m_maxtime) {
    m_dt += dt;
    if (m_dt < *m_maxtime) return;
  }
  m_dt -= *m_maxtime;
  // The callback may re-arm or drop this timer; work on a copy so it survives.
  if (m_fun) {
    Callback fun = m_fun;
    fun();
  }
  if (!m_clean) return;
  ++m_num;
  if (m_num < m_maxnum) return;
  Reset();
  RemoveSelf();
}

void DelayFunc::Reset() {
  m_num = 0;
  m_dt = 0;
  m_maxnum = 1;
  m_maxtime.reset();
  m_fun = nullptr;
  m_clean = false;
}

void DelayFunc::RemoveSelf() {
  if (m_parent == nullptr) return;
  TableRemove(m_parent->m_dfarray, this);
  m_parent = nullptr;
}

}  // namespace core
