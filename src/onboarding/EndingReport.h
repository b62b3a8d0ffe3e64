#pragma once

// Where the ending page reports that the ending was shown. The analytics
// sender stands above the story pages and implements this; the assembly
// hands it over.
class EndingReport {
public:
    virtual ~EndingReport() = default;
    virtual void TrackEnd() = 0;
};
