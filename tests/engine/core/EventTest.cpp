/*
 * Checks how Event raises its listeners: in the order they were added, skipping those whose owning
 * component is gone, and with the list allowed to change during a raise. Listeners may be free
 * functions, or be tied to a component reference that is checked at each raise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct Listener : Component {
  std::vector<int> got;
  void Take(int v) { got.push_back(v); }
};

TEST(EventTest, ListenersRunInOrderAndSkipDestroyedOwners) {
  Scene scene;
  auto a = scene.CreateObject("a");
  auto b = scene.CreateObject("b");
  auto& la = a->AddComponent<Listener>();
  auto& lb = b->AddComponent<Listener>();
  std::vector<int> order;
  Event<int> event;
  event.AddListener([&](int) { order.push_back(1); });
  event.AddListener(la.ref<Listener>(), &Listener::Take);
  event.AddListener(lb.ref<Listener>(), [&](Listener& l, int v) {
    order.push_back(2);
    l.Take(v * 10);
  });
  event.Invoke(3);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(la.got, (std::vector<int>{3}));
  EXPECT_EQ(lb.got, (std::vector<int>{30}));

  scene.Destroy(b);
  // Destroy only marks the object; the end of this frame removes it and so invalidates lb's
  // reference.
  scene.Frame(0.01);
  event.Invoke(4);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
  // The raise also dropped the dead owner's listener, leaving two of three.
  EXPECT_EQ(event.listenerCount(), 2u);
}

TEST(EventTest, RemovalAndAdditionDuringARaiseAreSafe) {
  Event<> event;
  std::vector<int> calls;
  EventConnection second;
  event.AddListener([&] {
    calls.push_back(1);
    second.Remove();
    // Each raise adds another listener, which first runs in the next raise. The second raise
    // therefore logs 1 and a single 3, though two such listeners exist by its end.
    event.AddListener([&] { calls.push_back(3); });
  });
  second = event.AddListener([&] { calls.push_back(2); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
  EXPECT_FALSE(second.connected());
}

}  // namespace
}  // namespace engine
