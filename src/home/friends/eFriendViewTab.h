#pragma once

// The tabs of the friend list view; None asks for the view's current tab.
enum class eFriendViewTab : int { None = -1, MutualFollow = 0, Follow = 1, Follower = 2, Search = 3 };
