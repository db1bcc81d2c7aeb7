// No include guard: a second inclusion defines the struct again.
struct Twice {
  int value = 0;
};
