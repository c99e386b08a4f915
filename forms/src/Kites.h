/* Without other input, tails are disabled and the wind is active. */
struct Kites {
    bool KitesEnabled = false;
    bool DisableTails = true;
    bool Festive = false;
    bool WindActive = true;
};
