// Binds four short JSON keys to the switches of `Kites`.
JSON_KEYS(Kites) {
    keys.Add("kE", &Kites::KitesEnabled);
    keys.Add("dT", &Kites::DisableTails);
    keys.Add("f", &Kites::Festive);
    keys.Add("wA", &Kites::WindActive);
}
