-- The fiscal-document search offers the models whose SEL is 'S': the models of the documents it
-- finds are selectable where a site has not set the flag itself.
UPDATE FISCALZTR_MODELODOCFISCAL SET SEL = 'S' WHERE IDmDF IN (3, 55, 57, 65, 99) AND SEL IS NULL;
