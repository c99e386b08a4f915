/* Declares one operation, which takes no arguments and returns nothing. */
struct Record {
    void SetBackOutOfBounds();
};
