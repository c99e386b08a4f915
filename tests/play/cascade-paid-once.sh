# The cascade offer's road as a veteran meets it from home with the bundled schedule: its free first deal pays the
# gold that its card shows, once; the road moves on to the next deal, and home, the background, a relaunch and the road
# opened again pay nothing more. Every kind of deal and the road's cycle are in cascade-offer.sh.
source "$(dirname "$0")/support/paid.bash"
road='tap OpenCascadeOffer
until state == CascadeOfferState
seconds 2'
launch cascade.out --profile veteran <<SCRIPT
$arrive
$greeted
$(print_watched)
$road
expect cascade-offer.claimed == -1
expect cascade-offer.next == free
print text.Road/Cell1/Prizes/SingleAmount
tap Road/Cell1
seconds 2.5
expect cascade-offer.claimed == 0
expect cascade-offer.next != free
$(print_watched)
tap Close
$back_home
$(print_watched)
SCRIPT
gold=$(printed cascade.out text.Road/Cell1/Prizes/SingleAmount)
paid cascade.out currency.bar-gold "${gold//[+,]/}"
only_paid cascade.out currency.bar-gold
for key in "${watched[@]}"; do [ "$(printed cascade.out "$key" 2)" == "$(printed cascade.out "$key" 3)" ]; done
kept cascade.out <<SCRIPT
$road
expect cascade-offer.claimed == 0
tap Close
$back_home
SCRIPT
