#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vantrope/fw/FwSndCard.h"

// The media factory of a core: its sound cards and the filters it makes.
struct FWFactory {
	explicit FWFactory(std::function<std::string()> nullCaptureFile);
	~FWFactory();

	FWSndCardManager *cardManager() { return mCards.get(); }
	FWFilter *createFilter(int kind);

private:
	std::unique_ptr<FWSndCardManager> mCards;
};
