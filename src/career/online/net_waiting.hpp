#pragma once
// net_waiting: covers a page while its online request is open, and gives up after 8 s.

#include "career/online/net_asker.hpp"
#include "ui/page.hpp"

namespace career {

class NetWaiting : public ui::Page {
 public:
  static constexpr double kTimeout = 8;

  explicit NetWaiting(Game& g) : Page(g) {}

  // Opens the wait page (again) for a page; its time starts over.
  void Open(NetAsker& asker);
  // Closes the wait page when it is waiting for this page, and only then.
  void CloseFor(const NetAsker& asker);

  platform::Result EventActive(const platform::Caller& caller) override;
  void Update(double dt) override;

  NetAsker* m_netpage = nullptr;
  double m_time = 0;
};

}  // namespace career
